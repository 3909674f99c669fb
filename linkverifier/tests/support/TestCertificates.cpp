/*
 * Makes P-256 keys and signed X.509 v3 certificates with OpenSSL when a Certificates is built. It
 * makes one self-signed authority and four server certificates on a single server key, which
 * differ in name, validity period or signer. The authority's certificate is written as PEM into
 * the object's own temporary folder. The destructor frees every certificate and both keys, so the
 * pointers handed out live only as long as the object.
 */
#include "TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace linkverifier::testing {

namespace {

// Seconds in a day, for the validity offsets that X509_gmtime_adj counts from now.
constexpr long kDay = 24 * 60 * 60;

void addExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The context needs an issuer. A certificate without one is its own issuer.
    X509V3_set_ctx(&context, issuer ? issuer : certificate, certificate, nullptr, nullptr, 0);
    // `value` is in OpenSSL's extension configuration syntax. A value it rejects gives null.
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        throw std::runtime_error("bad certificate extension");
    // X509_add_ext adds a copy, so the extension made here is freed right after.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// A certificate for `subjectKey`, signed by `issuerKey` (its own when `issuer` is null).
X509* makeCertificate(EVP_PKEY* subjectKey, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long validFrom,
                      long validTo, bool authority, const char* altNames)
{
    // Shared by every Certificates in the process, so each certificate made gets its own serial
    // number.
    static long serial = 1;
    X509* certificate = X509_new();
    // Versions count from zero, so 2 means X.509 v3.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial++);
    // Offsets from now in seconds. For example, -kDay to 30 * kDay is valid from a day ago for
    // thirty days.
    X509_gmtime_adj(X509_getm_notBefore(certificate), validFrom);
    X509_gmtime_adj(X509_getm_notAfter(certificate), validTo);
    X509_set_pubkey(certificate, subjectKey);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // A certificate without an issuer names itself as issuer.
    X509_set_issuer_name(certificate, issuer ? X509_get_subject_name(issuer) : name);
    addExtension(certificate, issuer, NID_basic_constraints, authority ? "critical,CA:TRUE" : "CA:FALSE");
    // The "hash" identifier is taken from the public key, so X509_set_pubkey must come first.
    addExtension(certificate, issuer, NID_subject_key_identifier, "hash");
    if (authority)
        addExtension(certificate, issuer, NID_key_usage, "critical,keyCertSign,cRLSign");
    if (altNames)
        addExtension(certificate, issuer, NID_subject_alt_name, altNames);
    // Signing comes last because the signature covers every field and extension set above.
    X509_sign(certificate, issuerKey, EVP_sha256());
    return certificate;
}

} // namespace

Certificates::Certificates()
{
    m_caKey = EVP_EC_gen("P-256");
    m_serverKey = EVP_EC_gen("P-256");
    if (!m_caKey || !m_serverKey)
        throw std::runtime_error("no test keys");
    const char* localNames = "DNS:localhost,IP:127.0.0.1";
    m_ca = makeCertificate(m_caKey, "Sitepatrol Test Authority", nullptr, m_caKey, -kDay, 30 * kDay, true, nullptr);
    m_trusted = makeCertificate(m_serverKey, "localhost", m_ca, m_caKey, -kDay, 30 * kDay, false, localNames);
    m_wrongName =
        makeCertificate(m_serverKey, "other.example", m_ca, m_caKey, -kDay, 30 * kDay, false, "DNS:other.example");
    // Its validity ended a day ago, so only the date check fails.
    m_expired = makeCertificate(m_serverKey, "localhost", m_ca, m_caKey, -30 * kDay, -kDay, false, localNames);
    // Signed with the server key, not the authority's, so it does not chain to caFile.
    m_selfSigned = makeCertificate(m_serverKey, "localhost", nullptr, m_serverKey, -kDay, 30 * kDay, false, localNames);
    m_caFile = m_folder.file("authority.pem");
    FILE* out = std::fopen(m_caFile.c_str(), "w");
    if (!out)
        throw std::runtime_error("cannot write the authority");
    PEM_write_X509(out, m_ca);
    std::fclose(out);
}

Certificates::~Certificates()
{
    for (X509* certificate : {m_ca, m_trusted, m_wrongName, m_expired, m_selfSigned})
        X509_free(certificate);
    EVP_PKEY_free(m_caKey);
    EVP_PKEY_free(m_serverKey);
}

X509* Certificates::certificate(ServerCertificate which) const
{
    switch (which) {
    case ServerCertificate::Trusted:
        return m_trusted;
    case ServerCertificate::WrongName:
        return m_wrongName;
    case ServerCertificate::Expired:
        return m_expired;
    case ServerCertificate::SelfSigned:
        return m_selfSigned;
    }
    // Reached only for a value outside the enumerators handled above.
    return m_trusted;
}

} // namespace linkverifier::testing
