/*
 * Fills an engine type registry with the studio's UI, utility and audio types, pairing each C++
 * type with a literal string name. RegisterTypes keeps no state and works through the registry it
 * is given, one Register call per type. The names are separate from the C++ identifiers: renaming
 * a class leaves its registered name as it was, while editing a string changes the name that
 * content has to use.
 */
#include "studio/QuillfernTypes.h"

#include "engine/serialize/TypeRegistry.h"
#include "studio/ui/CurrencyEffector.h"
#include "studio/ui/CurrencyParticle.h"
#include "studio/ui/FastButton.h"
#include "studio/ui/SafeAreaFitter.h"
#include "studio/ui/SnapScrollView.h"
#include "studio/ui/UIParticle.h"
#include "studio/ui/util/SimpleClickAnimation.h"
#include "studio/ui/util/SimpleOpenURLBtn.h"
#include "studio/ui/util/UISimpleRectMatchScaler.h"
#include "studio/ui/util/UISimpleRotation.h"
#include "studio/ui/v2/UIBase.h"
#include "studio/core/audio/AudioManager.h"
#include "studio/util/FrameHelper.h"
#include "studio/util/FrameHelperView.h"
#include "studio/util/SimpleLoadingSettings.h"
#include "studio/util/SimpleLoadingView.h"
#include "studio/util/stm/SimpleToastMessageItemView.h"
#include "studio/util/stm/SimpleToastMessageSettings.h"
#include "studio/util/stm/SimpleToastMessageView.h"
#include "studio/util/VisibleFollower.h"

namespace Quillfern {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Register<Core::Audio::AudioManager>("AudioManager");
    // Comp_ is nested in FrameHelper, so its name carries the outer class and a dot; a bare
    // "Comp_" would not tell whose component it is.
    types.Register<Util::FrameHelper::Comp_>("FrameHelper.Comp_");
    types.Register<Util::VisibleFollower>("VisibleFollower");
    types.Register<Util::FrameHelperView>("FrameHelperView");
    types.Register<Util::SimpleLoadingSettings>("SimpleLoadingSettings");
    types.Register<Util::SimpleLoadingView>("SimpleLoadingView");
    types.Register<Util::STM::SimpleToastMessageSettings>("SimpleToastMessageSettings");
    types.Register<Util::STM::SimpleToastMessageView>("SimpleToastMessageView");
    types.Register<Util::STM::SimpleToastMessageItemView>("SimpleToastMessageItemView");
    types.Register<UI::CurrencyParticle>("CurrencyParticle");
    types.Register<UI::CurrencyEffector>("CurrencyEffector");
    types.Register<UI::FastButton>("FastButton");
    types.Register<UI::SafeAreaFitter>("SafeAreaFitter");
    types.Register<UI::SnapScrollView>("SnapScrollView");
    types.Register<UI::UIParticle>("UIParticle");
    // Namespaces are left out of the strings, so types from UI, UI::Util, Util and UIv2 share one
    // flat set of names. A new class that repeats a class name from another namespace needs a
    // string of its own.
    types.Register<UI::Util::SimpleClickAnimation>("SimpleClickAnimation");
    types.Register<UI::Util::UISimpleRectMatchScaler>("UISimpleRectMatchScaler");
    types.Register<UI::Util::UISimpleRotation>("UISimpleRotation");
    types.Register<UI::Util::SimpleOpenURLBtn>("SimpleOpenURLBtn");
    types.Register<UIv2::UIBase>("UIBase");
}

}  // namespace Quillfern
