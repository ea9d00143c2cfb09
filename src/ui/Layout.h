// The vocabulary that screens are written in, about one line for each element:
//
//     place(nineSlice("13301028", {588, 196}), {400, 255});
//     name_ = place(label(text("ROLE_NAME"), bold(17, kYellow).outlined()), {36, 19}).anchor(kLeftMiddle);
//     place(button(kWideButton, "13301017"), {400, 32}, Tag::LogIn);
//     place(darkButton("13301013"), {221, 382}).onPress([this] { turnPage(-1); });
#pragma once

#include "core/ResourceManager.h"
#include "engine/action/Actions.h"
#include "ui/Helper.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/GoodsIcons.h"
#include "ui/layout/Group.h"
#include "ui/layout/Labels.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"
#include "ui/layout/Requests.h"
