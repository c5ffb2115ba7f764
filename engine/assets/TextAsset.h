// TextAsset: a text file of the content folder, as loaded by Resources::Load<TextAsset>.
#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Engine {

class TextAsset : public Object {
public:
    explicit TextAsset(std::string text = {}) : _text(std::move(text)) {}
    const std::string& text() const { return _text; }

private:
    std::string _text;
};

}  // namespace Engine
