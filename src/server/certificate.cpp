/*
 * Gives the paths of a folder's certificate and key, and makes both with OpenSSL when the
 * certificate is not there. Only the certificate's presence is tested, so the key is written
 * first: once the certificate has its final name, its key is already in place. A step that fails
 * inside `require` throws, and the owning pointers release whatever OpenSSL objects exist by then.
 */
#include "server/certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace shabgard::server {
namespace {

constexpr long kDay = 24 * 60 * 60;
constexpr long kValidDays = 30 * 365;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("cannot make the server's certificate");
}

void addExtension(X509* certificate, int kind, const char* value) {
  const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value),
                                        X509_EXTENSION_free);
  require(extension && X509_add_ext(certificate, extension.get(), -1));
}

// Through a second name, so that a file is either whole or not there.
template <class Write>
void writeFile(const std::string& path, Write write) {
  const std::string draft = path + ".new";
  {
    const Owned<BIO> file(BIO_new_file(draft.c_str(), "w"), BIO_free_all);
    // The flush is part of the test, so that a write that fails late still stops the rename. The
    // block around it closes the file before it gets its final name.
    require(file && write(file.get()) && BIO_flush(file.get()) == 1);
  }
  std::filesystem::rename(draft, path);
}

void make(const Certificate& files) {
  const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const Owned<X509> owner(X509_new(), X509_free);
  X509* certificate = owner.get();
  require(key && certificate);

  X509_set_version(certificate, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  // Starts a day early, so that a client whose clock runs a little behind does not find it not yet
  // valid.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kValidDays * kDay);
  X509_NAME* name = X509_get_subject_name(certificate);
  const auto* commonName = reinterpret_cast<const unsigned char*>("Shabgard local server");
  require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0));
  // The issuer is the certificate's own subject, which makes it self-signed.
  require(X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key.get()));
  addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
  addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
  // Signing comes last because the signature covers all the fields set above. X509_sign gives the
  // signature's length, or 0 on failure.
  require(X509_sign(certificate, key.get(), EVP_sha256()) > 0);

  writeFile(files.keyFile, [&](BIO* file) {
    return PEM_write_bio_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  writeFile(files.file, [&](BIO* file) { return PEM_write_bio_X509(file, certificate); });
}

}  // namespace

Certificate certificateIn(const std::string& folder) {
  const Certificate files = {folder + "/certificate.pem", folder + "/key.pem"};
  if (!std::filesystem::exists(files.file)) make(files);
  return files;
}

}  // namespace shabgard::server
