// Buttons that stand centred on the point where they are placed. Pictures are named as for picture().
#pragma once

#include <string_view>

#include "ui/layout/Labels.h"
#include "ui/widgets/Button.h"

namespace oblin {

inline constexpr ButtonLook kDialogButton{"9901010", "9901009"};
inline constexpr ButtonLook kPanelButton{"9901007", "9901008"};
inline constexpr ButtonLook kWideButton{"9905111", "9905112"};
inline constexpr ButtonLook kCloseButton{"9901001", "9901002"};
inline constexpr ButtonLook kBackButton{"9905044", "9905046"};

inline constexpr std::string_view kOkCaption = "9805039";
inline constexpr std::string_view kCancelCaption = "9801020";

// The caption is a picture too.
engine::Ref<Button> button(const ButtonLook& look, std::string_view caption = {});
// With words for a caption.
engine::Ref<Button> textButton(const ButtonLook& look, std::string_view words,
                               const TextStyle& style = bold(16).outlined());
// One picture: darker while pressed, grey while disabled.
engine::Ref<Button> darkButton(std::string_view name, std::string_view caption = {});
// One picture that grows while pressed.
engine::Ref<Button> scaleButton(std::string_view name, float factor = 1.1f);
// A bare item for a menu or a radio group of the kit, with the caption on the picture of each state.
engine::Ref<engine::PictureItem> pictureItem(const ButtonLook& look, std::string_view caption = {});

}  // namespace oblin
