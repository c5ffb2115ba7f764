/*
 * Turns an image into one draw item. CollectDraw starts from what MaskedItem supplies, adds the
 * type and fill, and may shrink the corners before appending it; without a rect transform it
 * appends nothing.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Image::SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }

void Image::CollectDraw(std::vector<UIDrawItem>& out) const {
    if (!rectTransform()) return;
    UIDrawItem item = MaskedItem();
    item.imageType = _imageType;
    item.fillMethod = _fillMethod;
    // Other types go out as full, whatever fill amount is stored.
    item.fillAmount = _imageType == ImageType::Filled ? _fillAmount : 1.0f;
    if (_preserveAspect && _sprite && _sprite->height() > 0) {
        // Shrinks the quad about its centre to the sprite's proportions.
        const Vector3 c0 = item.corners[0], c2 = item.corners[2];
        const Vector3 centre = (c0 + c2) * 0.5f;
        const float w = c2.x - c0.x, h = c2.y - c0.y;
        const float aspect = static_cast<float>(_sprite->width()) / static_cast<float>(_sprite->height());
        // Fits the largest rectangle of the sprite's proportions inside the quad: 200 by 100 with
        // a square sprite becomes 100 by 100.
        const float fw = std::min(w, h * aspect), fh = std::min(h, w / aspect);
        item.corners = {Vector3{centre.x - fw / 2, centre.y - fh / 2, c0.z}, Vector3{centre.x - fw / 2, centre.y + fh / 2, c0.z},
                        Vector3{centre.x + fw / 2, centre.y + fh / 2, c0.z}, Vector3{centre.x + fw / 2, centre.y - fh / 2, c0.z}};
    }
    out.push_back(item);
}

bool Image::SetAnimatedFloat(std::string_view property, float value) {
    if (property == "fillAmount") {
        // Goes through the setter so that animated values are clamped as well.
        SetFillAmount(value);
        return true;
    }
    return MaskableGraphic::SetAnimatedFloat(property, value);
}

}  // namespace Engine
