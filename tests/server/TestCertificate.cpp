/*
 * Creates a P-256 key and a self-signed certificate for localhost, and writes both as PEM files
 * into the caller's folder. The certificate is filled in, extended and signed in memory before
 * anything is written. Failures that are checked end in an exception naming the step.
 */
#include "TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace ZarvoPlatformTest {

namespace {

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // The certificate is both issuer and subject here because it signs itself.
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  Check(extension != nullptr, "extension");
  // Adds a copy, so the original still has to be freed.
  X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
}

} // namespace

CertificateFiles WriteTestCertificate(const std::filesystem::path& folder) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  Check(key != nullptr, "key");
  X509* cert = X509_new();
  // The field counts from zero: 2 means version 3, which extensions require.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from a minute ago, which tolerates small clock differences, until an hour from now.
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), 60 * 60);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  // Clients that connect by address match the IP entry, not the DNS name.
  AddExtension(cert, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
  AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
  // Signing comes last because the signature covers everything set above.
  Check(X509_sign(cert, key, EVP_sha256()) > 0, "signature");

  CertificateFiles files{folder / "cert.pem", folder / "key.pem"};
  BIO* out = BIO_new_file(files.certificate.c_str(), "w");
  Check(out && PEM_write_bio_X509(out, cert) == 1, "writing the certificate");
  BIO_free(out);
  out = BIO_new_file(files.privateKey.c_str(), "w");
  Check(out && PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "writing the key");
  BIO_free(out);
  X509_free(cert);
  EVP_PKEY_free(key);
  return files;
}

} // namespace ZarvoPlatformTest
