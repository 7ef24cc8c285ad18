// The objects the bullet, tab, hyperlink and field shims make: hyperlinks
// and field kinds that compare by what they hold, the classes .NET gives for
// a bullet format, tab collection, hyperlink manager and queries read
// through their interfaces, and the walk that finds hyperlink containers.
#include "presentation/text_parts/text_parts.h"
#include "presentation/model/access.h"

#include <algorithm>
#include <functional>

#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::text_parts {

namespace gs = gen;
namespace en = velmora::standin::enums::Velmora::Dudeze;

namespace {

int32_t hash_value(const gs::Value& value) {
    if (auto* text = std::get_if<std::u16string>(&value))
        return static_cast<int32_t>(std::hash<std::u16string>{}(*text));
    if (auto* number = std::get_if<int64_t>(&value)) return static_cast<int32_t>(*number);
    if (auto* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
    if (auto* object = std::get_if<ObjectPtr>(&value))
        return static_cast<int32_t>(std::hash<const void*>{}(object->get()));
    return 0;
}

// An object equal to another of its type that holds the same values under
// `keys` (references compare by identity).
class KeyedObject : public gs::GenObject {
public:
    KeyedObject(std::string type_name, const std::vector<const char*>& keys)
        : gs::GenObject(std::move(type_name)), m_keys(keys) {}
    KeyedObject(const KeyedObject& other) = default;

    bool equals(const Object& other) const override {
        auto* that = dynamic_cast<const KeyedObject*>(&other);
        if (!that || that->type_name() != type_name()) return false;
        for (const char* key : m_keys)
            if (get(key) != that->get(key)) return false;
        return true;
    }
    int32_t hash_code() const override {
        uint32_t hash = 17;  // unsigned: the arithmetic wraps
        for (const char* key : m_keys) hash = hash * 31 + static_cast<uint32_t>(hash_value(get(key)));
        return static_cast<int32_t>(hash);
    }
    std::shared_ptr<gs::GenObject> copy_alone() const override { return std::make_shared<KeyedObject>(*this); }

private:
    const std::vector<const char*>& m_keys;
};

const std::vector<const char*> kHyperlinkKeys{prop::ActionType,     prop::ExternalUrl,      prop::TargetSlide,
                                              prop::TargetFrame,    prop::Tooltip,          prop::History,
                                              prop::HighlightClick, prop::StopSoundOnClick, prop::ColorSource};
const std::vector<const char*> kFieldTypeKeys{prop::InternalString};

constexpr const char* kBulletFormat = "Velmora.Dudeze.BulletFormat";
constexpr const char* kTabCollection = "Velmora.Dudeze.TabCollection";
constexpr const char* kManager = "Velmora.Dudeze.HyperlinkManager";
constexpr const char* kQueries = "Velmora.Dudeze.HyperlinkQueries";

const bool registered = [] {
    gs::register_object_maker(kHyperlinkType, [] {
        return std::shared_ptr<gs::GenObject>(std::make_shared<KeyedObject>(kHyperlinkType, kHyperlinkKeys));
    });
    gs::register_object_maker(kFieldTypeType, [] {
        return std::shared_ptr<gs::GenObject>(std::make_shared<KeyedObject>(kFieldTypeType, kFieldTypeKeys));
    });
    // What a property of an interface type holds when first read.
    gs::register_object_maker("Velmora.Dudeze.IBulletFormat",
                              [] { return std::make_shared<gs::GenObject>(kBulletFormat); });
    gs::register_object_maker("Velmora.Dudeze.ITabCollection",
                              [] { return std::make_shared<gs::GenObject>(kTabCollection); });
    gs::register_object_maker("Velmora.Dudeze.IHyperlinkManager",
                              [] { return std::make_shared<gs::GenObject>(kManager); });
    gs::register_object_maker("Velmora.Dudeze.IHyperlinkQueries",
                              [] { return std::make_shared<gs::GenObject>(kQueries); });
    return true;
}();

}  // namespace

int64_t int_or(const gs::GenObject& object, const char* name, int64_t fallback) {
    gs::Value value = object.get(name);
    if (auto* number = std::get_if<int64_t>(&value)) return *number;
    if (auto* number = std::get_if<uint64_t>(&value)) return static_cast<int64_t>(*number);
    return fallback;
}

double float_or(const gs::GenObject& object, const char* name, double fallback) {
    gs::Value value = object.get(name);
    if (auto* number = std::get_if<double>(&value)) return *number;
    return fallback;
}

Gen new_hyperlink(int64_t action, std::optional<std::u16string> url) {
    Gen link = gs::make_object(kHyperlinkType);
    model::set(*link, field::ActionType, action);
    if (url)
        model::set(*link, field::ExternalUrl, std::move(*url));
    else
        model::set(*link, field::ExternalUrl, nullptr);
    model::set(*link, field::History, false);
    model::set(*link, field::HighlightClick, false);
    model::set(*link, field::StopSoundOnClick, false);
    model::set(*link, field::ColorSource, en::HyperlinkColorSource::Styles);
    return link;
}

std::vector<Gen> hyperlink_containers(const gs::GenObject& root) {
    // Ownership is a tree: each object is reached once. A presentation's
    // slides come before its masters, and a page's own shapes before the
    // layouts of a master.
    static const char* const kFirst[] = {"Slides", prop::Shapes};
    std::vector<Gen> found;
    std::vector<Gen> pending{std::const_pointer_cast<gs::GenObject>(root.shared_from_this())};
    while (!pending.empty()) {
        Gen object = std::move(pending.back());
        pending.pop_back();
        if (gs::is_assignable(object->type_name(), "Velmora.Dudeze.IHyperlinkContainer")) found.push_back(object);
        std::vector<Gen> first;
        for (const char* name : kFirst)
            if (Gen held = model::property(*object, name); held && held->owner() == object.get())
                first.push_back(held);
        std::vector<Gen> owned = object->owned_objects();
        for (auto it = owned.rbegin(); it != owned.rend(); ++it)
            if (std::find(first.begin(), first.end(), *it) == first.end()) pending.push_back(*it);
        for (auto it = first.rbegin(); it != first.rend(); ++it) pending.push_back(*it);
    }
    return found;
}

}  // namespace velmora::standin::text_parts
