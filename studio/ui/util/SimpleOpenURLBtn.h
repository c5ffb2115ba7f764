// SimpleOpenURLBtn: a button that opens a web address. Desktop builds have no browser hand-off,
// so the request goes to the platform's record of outside calls ("application" service,
// {"call": "OpenURL", "url": ...}).
#pragma once

#include <string>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "studio/util/BehaviourBase.h"

namespace Quillfern::UI::Util {

class SimpleOpenURLBtn : public Quillfern::Util::BehaviourBase {
public:
    static constexpr const char* SERVICE = "application";

    const std::string& Url() const { return _url; }
    void SetUrl(std::string url) { _url = std::move(url); }

    void Awake() override;
    void OnDestroy() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("_url", _url);
        a.Field("_button", _button);
    }

private:
    void OnClick();

    std::string _url;
    Engine::Ref<Engine::Button> _button;
    Engine::Connection _clickConnection;
};

}  // namespace Quillfern::UI::Util
