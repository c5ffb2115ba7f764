// SimpleLoadingSettings: the look and timing of the loading screen's two presentations, the
// full-screen cover and the partial-screen overlay ("Quillfern/SimpleLoadingSettings").
//
// An asset read from content always has both groups; the stand-in made when the asset is missing
// (Placeholder) has neither, and the view then keeps its template's own look.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace Quillfern::Util {

class SimpleLoadingSettings : public Engine::ScriptableObject {
public:
    static constexpr const char* FOLDER_SETTINGS = "Quillfern";
    static constexpr const char* FILE_SETTINGS = "SimpleLoadingSettings";
    static std::string SettingsPath() { return std::string(FOLDER_SETTINGS) + "/" + FILE_SETTINGS; }

    enum class EPartsOfScreenIconDirectingStyle { Rotation = 0, HeartBeat = 1 };

    struct FullOfScreen {
        Engine::Color DimdColor{0, 0, 0, 1};
        Engine::Ref<Engine::Sprite> Thumbnail;
        float Duration_show = 0.25f;
        float Duration_hide = 0.25f;

        template <class A>
        void Serialize(A& a) {
            a.Field("DimdColor", DimdColor);
            a.Field("Thumbnail", Thumbnail);
            a.Field("Duration_show", Duration_show);
            a.Field("Duration_hide", Duration_hide);
        }
    };

    struct PartsOfScreen {
        Engine::Color DimdColor{0, 0, 0, 0};
        Engine::Ref<Engine::Sprite> LoadingIcon;
        EPartsOfScreenIconDirectingStyle DirectingStyle = EPartsOfScreenIconDirectingStyle::Rotation;
        // Full turns per second.
        float DirectingSpeed = 1;

        template <class A>
        void Serialize(A& a) {
            a.Field("DimdColor", DimdColor);
            a.Field("LoadingIcon", LoadingIcon);
            a.Field("DirectingStyle", DirectingStyle);
            a.Field("DirectingSpeed", DirectingSpeed);
        }
    };

    // The stand-in for a missing asset: no groups.
    static std::unique_ptr<SimpleLoadingSettings> Placeholder();

    // None on the placeholder.
    const FullOfScreen* FullOfScreenInfo() const { return _hasGroups ? &_fullOfScreen : nullptr; }
    const PartsOfScreen* PartsOfScreenInfo() const { return _hasGroups ? &_partsOfScreen : nullptr; }

    template <class A>
    void Serialize(A& a) {
        a.Field("_fullOfScreen", _fullOfScreen);
        a.Field("_partsOfScreen", _partsOfScreen);
    }

private:
    FullOfScreen _fullOfScreen;
    PartsOfScreen _partsOfScreen;
    bool _hasGroups = true;
};

constexpr std::array<SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle, 2> EnumValues(
    SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle) {
    return {SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle::Rotation,
            SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle::HeartBeat};
}
std::string_view ToString(SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle style);
bool Parse(std::string_view text, SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle& out);

}  // namespace Quillfern::Util
