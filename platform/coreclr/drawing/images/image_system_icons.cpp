// The stand-in's System.Drawing.SystemIcons: one stock Icon per member,
// made on first read and the same .NET object on every read after.
#include <map>
#include <mutex>
#include <string>

#include "drawing/images/bitmap_model.h"
#include "gen_images_delegates.h"

namespace {

namespace d = velmora::standin::drawing;
using velmora::standin::Call;
using velmora::standin::ObjectPtr;

// Hands out the stock icons of SystemIcons, one blank 32 by 32 bitmap object per member name.
// Every getter calls one function, which looks the name up in a shared map under a mutex and
// builds the object if the entry is still empty. Later reads make their handle from the stored
// object.
constexpr int32_t kStockSize = 32;

void* stock_icon(const char* member) {
    static std::mutex mutex;
    // The map is allocated once and not deleted, so no destructor takes the icons away at process
    // exit.
    static auto* stock = new std::map<std::string, ObjectPtr>;
    std::lock_guard lock(mutex);
    // operator[] adds an empty pointer for a new name, and the test below fills it while the lock
    // is still held.
    ObjectPtr& icon = (*stock)[member];
    if (!icon) {
        auto image = std::make_shared<d::BitmapModel>(kStockSize, kStockSize);
        image->raw_format = d::RawFormat::icon;
        auto object = std::make_shared<d::ImageObject>(d::kIconType, image);
        object->images = {image};
        icon = object;
    }
    return velmora::standin::make_handle(icon);
}

}  // namespace

namespace velmora::standin::delegates::System::Drawing::SystemIcons {
void* getsa_Application(Call&) { return stock_icon("Application"); }
void* getsa_Asterisk(Call&) { return stock_icon("Asterisk"); }
void* getsa_Error(Call&) { return stock_icon("Error"); }
void* getsa_Exclamation(Call&) { return stock_icon("Exclamation"); }
void* getsa_Hand(Call&) { return stock_icon("Hand"); }
void* getsa_Information(Call&) { return stock_icon("Information"); }
void* getsa_Question(Call&) { return stock_icon("Question"); }
void* getsa_Warning(Call&) { return stock_icon("Warning"); }
void* getsa_WinLogo(Call&) { return stock_icon("WinLogo"); }
void* getsa_Shield(Call&) { return stock_icon("Shield"); }
}  // namespace velmora::standin::delegates::System::Drawing::SystemIcons
