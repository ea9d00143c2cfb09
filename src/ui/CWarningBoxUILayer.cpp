/*
 * Asks whether to spend and passes an OK on to the parent it lies on. init builds the box from the
 * coloured text and keeps the kind; while on stage, the box locks the other layers below its
 * parent. OK calls the parent's onWarningOpation and, if the player ticked the box, silences later
 * questions for that parent's tag and kind.
 */
#include "ui/CWarningBoxUILayer.h"

#include "base/CommonUtils.h"
#include "base/Text.h"
#include "ui/Layout.h"

namespace oblin {

std::vector<CWarningLabel> CWarningLabel::parse(std::string_view coloredText) {
    std::vector<CWarningLabel> segments;
    for (const std::string& piece : splitText(coloredText, "&&", Pieces::DropEmptyLast)) {
        std::string color, words;
        common_utils::split_string_once(piece, color, words, "##");
        std::vector<std::string> parts = splitText(color, ",");
        // Pads a short colour with empty parts, so that the three reads below stay in range; a
        // fourth part is dropped.
        parts.resize(3);
        // Cut to eight bits: 300 becomes 44.
        const auto part = [&](std::size_t index) { return static_cast<std::uint8_t>(toInt(parts[index])); };
        segments.push_back({{part(0), part(1), part(2)}, std::move(words)});
    }
    return segments;
}

engine::Ref<CWarningBoxUILayer> CWarningBoxUILayer::create(std::string_view coloredText, int kind) {
    return engine::create<CWarningBoxUILayer>(coloredText, kind);
}

bool CWarningBoxUILayer::init(std::string_view coloredText, int kind) {
    kind_ = kind;
    setSize({305, 167});
    createSprite("9905103", {0, 0}, kLeftBottom, 1);
    createSprite("9805459", {153, 143}, kMiddle, 2);
    buildQuestion(coloredText);
    createButton({88, 75}, "9905062", {}, Tag::TickBox, 2);
    createSprite("9905081", {88, 75}, kMiddle, 3, this, Tag::TickMark);
    createLabel(text("CONSUMER_TIPS_NO_POP"), kWhite, {108, 75}, 15, 2);
    createButton({90, 35}, kDialogButton.normal, kOkCaption, Tag::Ok, 2);
    createButton({220, 35}, kDialogButton.normal, kCancelCaption, Tag::Cancel, 2);
    // Must follow the sprites, since it finds the tick mark by its tag; here it hides the mark.
    setTicked(false);
    return true;
}

void CWarningBoxUILayer::buildQuestion(std::string_view coloredText) {
    constexpr Vec2 kCentre{152, 108};
    constexpr float kRoom = 265;

    std::vector<engine::Label*> row;
    float rowWidth = 0;
    for (const auto& [color, words] : CWarningLabel::parse(coloredText)) {
        // The row's size before the push gives the tag: 100, 101 and so on. The segments get their
        // places below, once the whole width is known.
        row.push_back(createLabel(words, color, {}, 17, 2, static_cast<int>(Tag::FirstSegment) + std::ssize(row)));
        rowWidth += row.back()->width();
    }

    // Shrinks only a row that is too wide: 530 points get a scale of 0.5 and start at 152 - 132.5
    // = 19.5, while 100 points keep 1 and start at 102.
    const float scale = rowWidth > kRoom ? kRoom / rowWidth : 1;
    float x = kCentre.x - rowWidth * scale / 2;
    for (engine::Label* segment : row) {
        segment->setScale(scale);
        segment->setPosition({x, kCentre.y});
        x += segment->width() * scale;
    }
}

void CWarningBoxUILayer::autoPosition() {
    if (const engine::Node* panel = parent()) {
        // In a panel of 400 by 300 the box's middle goes to (200, 165), which puts its corner at
        // (47.5, 81.5).
        setPosition(Vec2{panel->width() * 0.5f, panel->height() * 0.55f} - size().center());
    }
}

void CWarningBoxUILayer::onButtondown(engine::Node* button) {
    if (!button) return;
    switch (button->tagAs<Tag>()) {
        case Tag::Ok: return accept();
        case Tag::Cancel: return removeFromParent();
        case Tag::TickBox: return setTicked(!ticked_);
        default: return;
    }
}

void CWarningBoxUILayer::accept() {
    if (auto* panel = dynamic_cast<SpendingListener*>(parent())) {
        // Read before the callback, which may take the box off its parent.
        const int screenTag = parent()->tag();
        panel->onWarningOpation(kind_);
        // Only an OK stores the tick; Cancel forgets it.
        if (ticked_) CWarningInfo::getInstance()->silence(screenTag, kind_);
    }
    removeFromParent();
}

void CWarningBoxUILayer::setTicked(bool ticked) {
    ticked_ = ticked;
    if (Node* mark = childByTag(Tag::TickMark)) mark->setVisible(ticked);
}

engine::Label* CWarningBoxUILayer::createLabel(std::string_view words, Color color, Vec2 at, float fontSize, int z,
                                               engine::Tag tag) {
    return place(label(words, bold(fontSize, color)), at, tag.value ? tag : engine::Tag::kNone)
        .anchor(kLeftMiddle)
        .z(z);
}

engine::Sprite* CWarningBoxUILayer::createSprite(std::string_view name, Vec2 at, Vec2 anchor, int z,
                                                 engine::Node* parent, engine::Tag tag) {
    return place(parent ? parent : this, resources().getSpriteByName(name), at, tag.value ? tag : engine::Tag::kNone)
        .anchor(anchor)
        .z(z);
}

Button* CWarningBoxUILayer::createButton(Vec2 at, std::string_view name, std::string_view title, engine::Tag tag,
                                         int z) {
    return place(darkButton(name, title), at, tag).z(z);
}

void CWarningBoxUILayer::setBtnTouchEnable(engine::Node* node, bool enabled) {
    // The box is itself below its parent, so without the exception its own buttons would be locked
    // too.
    setTouchEnabledBelow(node, enabled, this);
}

}  // namespace oblin
