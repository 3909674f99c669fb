/*
 * Loads the TLS library at run time with dlopen and binds each function the secure connections
 * use, through dlsym, into an OpenSsl table. loadOpenSsl returns either the filled table or a
 * problem text: the loader's own error when the file will not open, or the first function it could
 * not find. openSsl() does this once, for the library file of the OpenSSL major version the
 * build's headers name. It keeps the result in a function-local static, so every later call
 * returns that same load, failure included.
 */
#include "linkverifier/logic/network/OpenSsl.h"

#include <openssl/opensslv.h>

#include <dlfcn.h>

namespace linkverifier {

namespace {

// The file of the library's version the program was built with ("libssl.so.3").
std::string libraryOfThisBuild()
{
    return "libssl.so." + std::to_string(OPENSSL_VERSION_MAJOR);
}

// Only the first name that fails is kept in `missing`, so the problem names one function even when
// several are absent; later takes still run and leave their own slots null.
template <typename Function> void take(void* library, const char* name, Function& function, std::string& missing)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (!function && missing.empty())
        missing = name;
}

} // namespace

OpenSslLoad loadOpenSsl(const std::string& library)
{
    OpenSslLoad load;
    // Kept open for the rest of the run: the sessions' objects live in it.
    void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror can give null, and then the problem shows the library name asked for instead.
        const char* reason = ::dlerror();
        load.problem =
            "the secure connection library could not be loaded (" + std::string(reason ? reason : library) + ")";
        return load;
    }
    OpenSsl ssl;
    std::string missing;
// The name is turned into text by the macro, so the symbol looked up is always spelled like the
// table field it fills.
#define KIT_TAKE(name) take(handle, #name, ssl.name, missing)
    KIT_TAKE(TLS_client_method);
    KIT_TAKE(SSL_CTX_new);
    KIT_TAKE(SSL_CTX_free);
    KIT_TAKE(SSL_CTX_ctrl);
    KIT_TAKE(SSL_CTX_set_verify);
    KIT_TAKE(SSL_CTX_set_default_verify_paths);
    KIT_TAKE(SSL_CTX_load_verify_locations);
    KIT_TAKE(SSL_new);
    KIT_TAKE(SSL_free);
    KIT_TAKE(SSL_ctrl);
    KIT_TAKE(SSL_set_bio);
    KIT_TAKE(SSL_set_connect_state);
    KIT_TAKE(SSL_get0_param);
    KIT_TAKE(SSL_get_verify_result);
    KIT_TAKE(SSL_do_handshake);
    KIT_TAKE(SSL_get_error);
    KIT_TAKE(SSL_read);
    KIT_TAKE(SSL_write);
    KIT_TAKE(BIO_new);
    KIT_TAKE(BIO_s_mem);
    KIT_TAKE(BIO_free);
    KIT_TAKE(BIO_ctrl);
    KIT_TAKE(BIO_ctrl_pending);
    KIT_TAKE(BIO_read);
    KIT_TAKE(BIO_write);
    KIT_TAKE(X509_VERIFY_PARAM_set1_ip_asc);
    KIT_TAKE(X509_VERIFY_PARAM_set_hostflags);
    KIT_TAKE(X509_VERIFY_PARAM_set1_host);
    KIT_TAKE(X509_verify_cert_error_string);
    KIT_TAKE(ERR_clear_error);
    KIT_TAKE(ERR_peek_last_error);
    KIT_TAKE(ERR_reason_error_string);
#undef KIT_TAKE
    if (!missing.empty()) {
        load.problem = "the secure connection library lacks " + missing;
        return load;
    }
    // The table is set only when every lookup succeeded; `problem` then stays empty.
    load.functions = ssl;
    return load;
}

const OpenSslLoad& openSsl()
{
    static const OpenSslLoad load = loadOpenSsl(libraryOfThisBuild());
    return load;
}

} // namespace linkverifier
