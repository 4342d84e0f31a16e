/*
 * Builds an X.509 certificate in memory around a fresh P-256 key, signs it with that same key and
 * writes both as PEM. The fields and the extension are filled in before signing, because the
 * signature covers them.
 */
#include "server/SelfSignedCertificate.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace Dustreach::Server {

namespace {

constexpr long ValidSeconds = 24L * 3600L;

// The callback must return 1, as OpenSSL's PEM writers do on success. fclose is checked too, since
// buffered bytes may fail only when flushed.
void WritePem(const std::filesystem::path& file, const std::function<int(FILE*)>& write)
{
    FILE* stream = std::fopen(file.c_str(), "w");
    if (!stream || write(stream) != 1 || std::fclose(stream) != 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}

void MakeSelfSignedCertificate(const std::filesystem::path& folder)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -ValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), ValidSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which marks the certificate as self-issued.
    X509_set_issuer_name(certificate.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    // TLS clients match the address against these alternative names.
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    X509_add_ext(certificate.get(), names, -1);
    // X509_add_ext stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(names);
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    WritePem(folder / "certificate.pem", [&](FILE* stream) { return PEM_write_X509(stream, certificate.get()); });
    WritePem(folder / "private-key.pem",
        [&](FILE* stream) { return PEM_write_PrivateKey(stream, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

}
