// Test control of warning callbacks: a recording IWarningCallback object.
#include "velmora_standin_warnings.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

#include "presentation/warnings/warnings.h"
#include "standin.h"

namespace {

namespace gen = velmora::standin::gen;
namespace w = velmora::standin::warnings;

class Recorder : public gen::GenObject, public w::Receiver {
public:
    explicit Recorder(int abort_at) : gen::GenObject(w::kCallbackType), m_abort_at(abort_at) {}

    int64_t warning(const gen::GenObject& info) override {
        gen::Value type = info.get("WarningType");
        gen::Value description = info.get("Description");
        auto* number = std::get_if<int64_t>(&type);
        auto* text = std::get_if<std::u16string>(&description);
        std::lock_guard lock(m_mutex);
        m_records += std::to_string(number ? *number : 0) + "\t" + std::string(info.type_name()) + "\t" +
                     (text ? velmora::standin::utf16_to_utf8(*text) : std::string()) + "\n";
        ++m_count;
        bool abort = m_abort_at > 0 && m_count >= m_abort_at;
        return w::return_action(abort);
    }

    std::string records() const {
        std::lock_guard lock(m_mutex);
        return m_records;
    }

private:
    int m_abort_at;
    int m_count = 0;
    std::string m_records;
    mutable std::mutex m_mutex;
};

}  // namespace

extern "C" {

void* velmora_standin_warning_recorder(int abort_at) {
    try {
        return velmora::standin::make_handle(std::make_shared<Recorder>(abort_at));
    } catch (...) {
        return nullptr;
    }
}

int velmora_standin_warning_records(void* recorder, char* buffer, int size) {
    try {
        auto* found = dynamic_cast<Recorder*>(velmora::standin::try_deref(recorder).get());
        if (!found) return -1;
        std::string text = found->records();
        if (buffer && size > 0) {
            std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size) - 1);
            std::memcpy(buffer, text.data(), n);
            buffer[n] = '\0';
        }
        return static_cast<int>(text.size());
    } catch (...) {
        return -1;
    }
}

}  // extern "C"
