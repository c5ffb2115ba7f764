/*
 * Each frame adds speed times frame time to the stored angle and rewrites the whole local
 * rotation, overwriting any x or y tilt.
 */
#include "studio/ui/util/UISimpleRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Quillfern::UI::Util {

void UISimpleRotation::Update() {
    _rot = Engine::Mathf::Repeat(_rot + Engine::Time::deltaTime() * _rotationSpeed, 360.0f);
    transform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, _rot));
}

}  // namespace Quillfern::UI::Util
