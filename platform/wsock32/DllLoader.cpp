/*
 * Loads shared libraries by name and hands out small integer handles for them. The
 * handle-to-module map and a search folder live in one process-wide object guarded by a mutex. A
 * name without a slash is looked up first in the folder set by setLibraryFolder and then in the
 * running program's folder, trying the exact name before ignoring ASCII case. getProcAddress
 * returns only symbols defined in that module itself, and freeLibrary drops a handle and closes
 * its module. The lock is not held during file searches or dl calls, which work on copied values.
 */
#include "platform/wsock32/DllLoader.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

namespace platform {

namespace {

struct LoadedModules {
    std::mutex mutex;
    std::map<ModuleHandle, void*> modules;
    // Handles count up from here, so the first is 0x1001 and 0 remains free to mean failure.
    ModuleHandle lastHandle = 0x1000;
    std::string folder;
};

LoadedModules& loadedModules()
{
    // Allocated once and never deleted, so it outlives static destruction and calls made during
    // exit still find it.
    static LoadedModules* modules = new LoadedModules;
    return *modules;
}

bool sameNameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only ASCII letters are folded; other bytes must match exactly.
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

std::string findInFolder(const std::filesystem::path& folder, const std::string& name)
{
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error))
        return {};
    const auto exact = folder / name;
    // The exact name is tried first, so it wins over names that differ only in case.
    if (std::filesystem::is_regular_file(exact, error))
        return exact.string();
    // A directory read error ends the scan, and the function then reports nothing found.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (sameNameIgnoringCase(it->path().filename().string(), name) && it->is_regular_file(error))
            return it->path().string();
    }
    return {};
}

std::string locate(const std::string& name, const std::string& folder)
{
    // A name with a slash is treated as a path and passed on as given, without checking that it
    // exists.
    if (name.find('/') != std::string::npos)
        return name;
    if (std::string found = findInFolder(folder, name); !found.empty())
        return found;
    std::error_code error;
    // /proc/self/exe links to the running program, whose folder is the last place searched.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return findInFolder(program.parent_path(), name);
}

} // namespace

ModuleHandle loadLibrary(const std::string& name)
{
    LoadedModules& loaded = loadedModules();
    std::string folder;
    {
        std::lock_guard lock(loaded.mutex);
        folder = loaded.folder;
    }
    // The folder is read under the lock but used after the lock is released, so a concurrent
    // setLibraryFolder affects only later loads.
    const std::string path = locate(name, folder);
    if (path.empty())
        return 0;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return 0;
    std::lock_guard lock(loaded.mutex);
    // Each successful load gets a new handle, even for a library already loaded. dlopen counts
    // references, so each handle needs its own freeLibrary.
    const ModuleHandle handle = ++loaded.lastHandle;
    loaded.modules.emplace(handle, module);
    return handle;
}

void* getProcAddress(ModuleHandle handle, const std::string& functionName)
{
    LoadedModules& loaded = loadedModules();
    void* module = nullptr;
    {
        std::lock_guard lock(loaded.mutex);
        auto found = loaded.modules.find(handle);
        if (found == loaded.modules.end())
            return nullptr;
        module = found->second;
    }
    void* symbol = dlsym(module, functionName.c_str());
    if (!symbol)
        return nullptr;
    // dlsym also searches the module's dependencies (the C library has its own "send" and
    // "socket"); only a definition inside the module itself counts.
    link_map* moduleMap = nullptr;
    // The module's own link map, which a symbol must belong to in order to count.
    if (dlinfo(module, RTLD_DI_LINKMAP, &moduleMap) != 0 || !moduleMap)
        return nullptr;
    Dl_info info{};
    link_map* symbolMap = nullptr;
    // dladdr1 reports the link map of the object that defines the address, so a symbol found in a
    // dependency has a different map and is refused.
    if (dladdr1(symbol, &info, reinterpret_cast<void**>(&symbolMap), RTLD_DL_LINKMAP) == 0 || symbolMap != moduleMap)
        return nullptr;
    return symbol;
}

bool freeLibrary(ModuleHandle handle)
{
    LoadedModules& loaded = loadedModules();
    void* module = nullptr;
    {
        std::lock_guard lock(loaded.mutex);
        auto found = loaded.modules.find(handle);
        if (found == loaded.modules.end())
            return false;
        module = found->second;
        // The handle is removed from the map before dlclose, so a second freeLibrary of the same
        // handle returns false.
        loaded.modules.erase(found);
    }
    dlclose(module);
    return true;
}

void setLibraryFolder(const std::string& folder)
{
    LoadedModules& loaded = loadedModules();
    std::lock_guard lock(loaded.mutex);
    loaded.folder = folder;
}

} // namespace platform
