#pragma once
// Shows values through a mask such as "##<sprite=0>": each "##" takes the next value, in
// order, and placeholders left without a value are dropped. A mask that is blank or has no
// placeholder shows the first value alone.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/UI/Text.h"

namespace Core::Services::Text {

class TextMask : public Engine::Behaviour {
public:
    static constexpr std::string_view ValueString = "##";

    /// The values become this one value; the text is refreshed.
    void SetTextValue(std::string textValue);
    /// The values become these; the text is refreshed.
    void SetTextValues(std::vector<std::string> textValues);
    /// The text is refreshed with the new mask.
    void SetMask(std::string mask);
    /// The text component to show the result in; when none is given, the one on this object.
    void SetTmpText(Engine::Ref<Engine::Text> text);

    const std::string& Mask() const { return _mask; }
    const std::vector<std::string>& Values() const { return _values; }

    /// The text the mask shows for these values. Each step fills the first "##" of the text
    /// built so far, so a value that itself holds "##" has it filled by the next value.
    static std::string Compose(const std::string& mask, const std::vector<std::string>& values);

    void Awake() override;

    static void Describe(Engine::FieldList<TextMask>& fields) {
        fields.Field("_mask", &TextMask::_mask).Field("_values", &TextMask::_values).Field("_tmpText", &TextMask::_tmpText);
    }

private:
    /// Never fails towards the caller: on any failure the text keeps what it showed.
    void Refresh();

    std::string _mask = "##<sprite=0>";
    std::vector<std::string> _values;
    Engine::Ref<Engine::Text> _tmpText;
};

} // namespace Core::Services::Text
