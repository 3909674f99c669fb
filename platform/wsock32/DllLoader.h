#pragma once
// Stands in for loading a library module by name at run time (LoadLibrary, GetProcAddress,
// FreeLibrary and SetDllDirectory).

#include <cstdint>
#include <string>

namespace platform {

// 0 when nothing is loaded; a loaded module's handle is always above 32.
using ModuleHandle = std::uint32_t;

// A bare name is looked for, ignoring case as the original platform does, first in the folder set
// with setLibraryFolder() and then in the folder of the running program; a name with a "/" is
// taken as a path. Gives 0 when the module is missing or cannot be loaded.
ModuleHandle loadLibrary(const std::string& name);

// The entry point of that name that the module itself defines, or nullptr. A name the module
// lacks is never taken from a library the module depends on.
void* getProcAddress(ModuleHandle module, const std::string& functionName);

// True when the handle was loaded and is now released.
bool freeLibrary(ModuleHandle module);

// Where bare names are looked for before the program's folder; "" removes it.
void setLibraryFolder(const std::string& folder);

} // namespace platform
