// Write protection as presentation.xml's p:modifyVerifier: the SHA-512
// verifier's salt, hash and spin count in base64, never the password.
#include "presentation/document/presentation_model.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/pptx_parts.h"
#include "presentation/model/access.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml::parts {

namespace {

// Decoded base64 (nullopt: not base64, or longer than any verifier's field).
std::optional<Bytes> unbase64(const std::string& text) {
    if (text.empty() || text.size() > 4096) return std::nullopt;
    return from_base64(text);
}

// A verifier of another form (the hash PowerPoint gives by algorithm id,
// cryptAlgorithmSid): kept as read, never checked, until a password is set.
constexpr const char* kUnreadVerifier = "modifyVerifier";

}  // namespace

void write_modify_verifier(XmlWriter& xml, const gen::GenObject& presentation) {
    std::shared_ptr<gen::GenObject> protection = model::get(presentation, field::ProtectionManager);
    std::optional<presentation::PasswordVerifier> verifier =
        protection ? presentation::kept_verifier(*protection) : std::nullopt;
    if (!verifier) {
        kept::write(xml, presentation, kUnreadVerifier);
        return;
    }
    xml.open("p:modifyVerifier")
        .attr("algorithmName", "SHA-512")
        .attr("hashValue", base64(verifier->hash))
        .attr("saltValue", base64(verifier->salt))
        .attr("spinValue", verifier->spins)
        .close();
}

bool read_modify_verifier(const XmlNode& root, gen::GenObject& presentation) {
    XmlNode node = root.child(ns::p, "modifyVerifier");
    if (!node) return true;
    std::optional<Bytes> hash = unbase64(node.attr("hashValue").value_or(""));
    std::optional<Bytes> salt = unbase64(node.attr("saltValue").value_or(""));
    // Kept whatever its spin count: one past what a check spins is never
    // matched, and written back as it was.
    std::optional<int64_t> spins = node.int_attr("spinValue");
    if (node.attr("algorithmName") != std::optional<std::string>("SHA-512") || !hash || hash->size() != 64 || !salt ||
        !spins) {
        kept::keep(presentation, kUnreadVerifier, {node});
        return false;
    }
    auto protection = model::collection(presentation, prop::ProtectionManager, "Velmora.Dudeze.ProtectionManager");
    presentation::keep_verifier(*protection, {*salt, *hash, *spins});
    protection->set(prop::IsWriteProtected, true);
    return true;
}

}  // namespace velmora::standin::ooxml::parts
