/*
 * Makes the UI component types known to the given registry, each under a text name equal to its
 * class name. Nothing is kept here, so each registry needs its own call.
 */
#include "engine/ui/UITypes.h"

#include "engine/serialize/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

// The names are plain strings, so renaming a class leaves its registered name unchanged until the
// string is edited as well.
void RegisterUITypes(TypeRegistry& types) {
    types.Register<Canvas>("Canvas");
    types.Register<CanvasScaler>("CanvasScaler");
    types.Register<CanvasGroup>("CanvasGroup");
    types.Register<Image>("Image");
    types.Register<Text>("Text");
    types.Register<ScrollRect>("ScrollRect");
    types.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    // The concrete groups are registered rather than their shared base, whose constructor needs a
    // direction; VerticalLayoutGroup passes true.
    types.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    types.Register<LayoutElement>("LayoutElement");
    types.Register<ContentSizeFitter>("ContentSizeFitter");
    types.Register<RectMask2D>("RectMask2D");
    types.Register<EventSystem>("EventSystem");
    types.Register<Button>("Button");
    types.Register<Toggle>("Toggle");
    types.Register<Slider>("Slider");
    types.Register<InputField>("InputField");
}

}  // namespace Engine
