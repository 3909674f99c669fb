#pragma once
// Certificates made at run time for the TLS tests: an authority of the test's own (its
// certificate in a PEM file the client is told to trust) and server certificates for localhost
// and 127.0.0.1 that it signed, one for another name, one that has expired, and one that signed
// itself.

#include "linkverifier/tests/support/LoopbackServers.h"
#include "linkverifier/tests/support/TempFolder.h"

#include <string>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace linkverifier::testing {

class Certificates {
public:
    Certificates();
    ~Certificates();
    Certificates(const Certificates&) = delete;
    Certificates& operator=(const Certificates&) = delete;

    // The authority's certificate, for TlsSettings::caFile.
    const std::string& caFile() const { return m_caFile; }
    X509* certificate(ServerCertificate which) const;
    EVP_PKEY* key() const { return m_serverKey; }

private:
    TempFolder m_folder;
    std::string m_caFile;
    EVP_PKEY* m_caKey = nullptr;
    EVP_PKEY* m_serverKey = nullptr;
    X509* m_ca = nullptr;
    X509* m_trusted = nullptr;
    X509* m_wrongName = nullptr;
    X509* m_expired = nullptr;
    X509* m_selfSigned = nullptr;
};

} // namespace linkverifier::testing
