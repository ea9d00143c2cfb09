/*
 * Makes a small certificate chain with OpenSSL: an authority that signs itself, and a server
 * certificate signed by it. `issue` builds either one in memory, and `Certificates::in` writes the
 * results to three files, or returns their paths untouched if all three exist. Failures that are
 * checked end in the exception from `require`.
 */
#include "sandbox/web/Certificates.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "sandbox/Files.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

// The release function is part of the type: the constant converts to a function pointer when the
// `unique_ptr` calls it, so no deleter has to be passed or stored.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;

constexpr long kDay = 24 * 60 * 60;

void require(bool done) {
    if (!done) throw std::runtime_error("cannot make the update server's certificate");
}

struct Identity {
    Key key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")};
    Owned<X509, X509_free> certificate{X509_new()};
};

/// Signed by `issuer`, or by itself if there is none.
Identity issue(const char* name, const Identity* issuer,
               std::initializer_list<std::pair<int, const char*>> extensions) {
    Identity identity;
    // Either allocation can have returned null, and the calls below need both.
    require(identity.key && identity.certificate);
    // For the authority this refers to the identity still being built, so its subject must be set
    // before it is read as the issuer's name.
    const Identity& signer = issuer ? *issuer : identity;
    X509* certificate = identity.certificate.get();

    X509_set_version(certificate, X509_VERSION_3);
    // Both certificates name the same issuer, and an issuer's serial numbers have to differ.
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), issuer ? 2 : 1);
    // Starts a day in the past, so that a client whose clock is a little behind does not find it
    // not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3650 * kDay);
    X509_set_pubkey(certificate, identity.key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
    X509_set_issuer_name(certificate, X509_get_subject_name(signer.certificate.get()));

    X509V3_CTX context{};
    X509V3_set_ctx(&context, signer.certificate.get(), certificate, nullptr, nullptr, 0);
    for (const auto& [id, value] : extensions) {
        // `X509_add_ext` stores a copy, so this one is freed at the end of each round.
        const Owned<X509_EXTENSION, X509_EXTENSION_free> extension{X509V3_EXT_conf_nid(nullptr, &context, id, value)};
        require(extension && X509_add_ext(certificate, extension.get(), -1));
    }
    // The signature covers all that was set above, so it comes last; a later change would make it
    // invalid. The result is the signature's length, 0 on failure.
    require(X509_sign(certificate, signer.key.get(), EVP_sha256()) > 0);
    return identity;
}

Owned<BIO, BIO_free_all> create(const fs::path& path, fs::perms readers) {
    writeFile(path, "");
    // Set while the file is still empty. Opening it with "w" keeps the mode, so the content is
    // written only after the access has been narrowed.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | readers);
    Owned<BIO, BIO_free_all> file{BIO_new_file(path.c_str(), "w")};
    require(file != nullptr);
    return file;
}

}  // namespace

Certificates Certificates::in(const fs::path& folder) {
    const Certificates files{folder / "ca.pem", folder / "server.pem", folder / "server.key"};
    // If just one is missing, all three are made anew, because the authority's key is gone and
    // cannot sign a replacement. Clients then have to trust the new "ca.pem".
    if (fs::exists(files.authority) && fs::exists(files.server) && fs::exists(files.serverKey)) return files;

    const Identity authority =
        issue("Oblin sandbox authority", nullptr,
              {{NID_basic_constraints, "critical,CA:TRUE"}, {NID_key_usage, "critical,keyCertSign"}});
    // Clients compare the address they connect to with these names, not with the common name, so
    // the loopback address is listed as an IP.
    const Identity server =
        issue("Oblin sandbox", &authority,
              {{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"}, {NID_ext_key_usage, "serverAuth"}});

    constexpr fs::perms kEveryone = fs::perms::group_read | fs::perms::others_read;
    // The temporary file lives to the end of the statement, which flushes and closes it before the
    // next is made.
    require(PEM_write_bio_PrivateKey(create(files.serverKey, fs::perms::none).get(), server.key.get(), nullptr, nullptr,
                                     0, nullptr, nullptr));
    require(PEM_write_bio_X509(create(files.server, kEveryone).get(), server.certificate.get()));
    require(PEM_write_bio_X509(create(files.authority, kEveryone).get(), authority.certificate.get()));
    return files;
}

}  // namespace sandbox
