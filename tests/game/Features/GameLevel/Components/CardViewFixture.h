/*
 * Supplies both sides of a card view test: templates to instantiate and a record to pass to the
 * view's SetData. Templates are JSON texts that go through the same content reader as prefab
 * files, so the wiring between a card and its parts is resolved by object path. The full template
 * exercises each optional part, and the bare one shows what happens when those parts are absent.
 * The record is a set of public fields behind the card interface, and its empty defaults stand for
 * values a view should not apply.
 */
#pragma once
// Card view templates read from text, and a card record whose every value a test sets: what
// the card views and the level-up popup are tested with.
#include "Features/GameLevel/Components/AInGameCardViewComponent.h"
#include "Features/GameLevel/Components/CardViewClasses.h"
#include "Features/GameLevel/Data/AInGameItems.h"
#include "Features/GameLevel/Data/Cards/AInGameCardViewDto.h"
#include "engine/Assets/ContentReader.h"
#include "engine/Assets/Prefab.h"
#include "engine/Objects/Object.h"

#include <string>

namespace CardViewTests {

using Features::GameLevel::Components::AInGameCardViewComponent;
using Features::GameLevel::Data::CardViewPrefab;

// Registers the card view classes before reading, since the text refers to them by type name. The
// file argument names the prefab and is not opened; the content comes from the text. Each call
// creates a new prefab object.
inline Engine::Prefab* ReadPrefab(const std::string& text, const std::string& file) {
    Features::GameLevel::Components::RegisterCardViewClasses();
    auto tree = Engine::ContentReader::ReadPrefab(Engine::ContentReader::Parse(text, file), file);
    return Engine::CreateObject<Engine::Prefab>(file, tree);
}

/// A card with every optional part: a badge, three stars and three markers, an icon, texts
/// that say "Template", a visual container, a hand, a disabled look, and four players whose
/// moves and scales target the card itself.
inline CardViewPrefab FullCardView() {
    // References are paths that start at the root "Card". Children with the same name are told
    // apart by an index, so "Card/Level/Star" is the first star and "Card/Level/Star[2]" the
    // third; renaming or reordering children changes what the fields point to. New, Disabled and
    // the hand's Pointer start inactive, so that tests can see them being switched on. The Hide
    // player may be restarted while playing, and its scale ends at zero, which the hide tests rely
    // on.
    static const std::string text = R"({"root": {"name": "Card", "rect": true,
      "components": [
        {"type": "DefaultInGameCardViewComponent", "fields": {
          "_newItemIndicatorContainer": {"object": "Card/New"},
          "_button": {"object": "Card", "component": "Button"},
          "_cardLevelComponent": {"object": "Card/Level"},
          "_icon": {"object": "Card/Icon"},
          "_visualObjectContainer": {"object": "Card/Visual"},
          "_name": {"object": "Card/Name"},
          "_description": {"object": "Card/Description"},
          "_tutorialHand": {"object": "Card/Hand"},
          "_cardDisabledVisualObjects": [{"object": "Card/Disabled"}],
          "_moveToSlotFeedback": {"object": "Card/MoveToSlot"},
          "_moveToSelectedCardPointFeedback": {"object": "Card/MoveToSelected"},
          "_hideCardFeedback": {"object": "Card/Hide"},
          "_moveToTowerPointFeedback": {"object": "Card/MoveToTower"}}},
        {"type": "Image"},
        {"type": "Button"}],
      "children": [
        {"name": "New", "active": false},
        {"name": "Level", "components": [{"type": "StarsCardLevelComponent", "fields": {
          "_stars": [{"object": "Card/Level/Star"}, {"object": "Card/Level/Star[1]"}, {"object": "Card/Level/Star[2]"}],
          "_targetLevelStars": [{"object": "Card/Level/Marker"}, {"object": "Card/Level/Marker[1]"},
                                {"object": "Card/Level/Marker[2]"}]}}],
         "children": [{"name": "Star"}, {"name": "Star"}, {"name": "Star"},
                      {"name": "Marker"}, {"name": "Marker"}, {"name": "Marker"}]},
        {"name": "Icon", "rect": true, "components": [{"type": "Image"}]},
        {"name": "Visual", "rect": true},
        {"name": "Name", "rect": true, "components": [{"type": "Text", "fields": {"text": "Template"}}]},
        {"name": "Description", "rect": true, "components": [{"type": "Text", "fields": {"text": "Template"}}]},
        {"name": "Hand", "components": [{"type": "DefaultTutorialHand", "fields": {
          "_tutorialHands": [{"object": "Card/Hand/Pointer"}]}}],
         "children": [{"name": "Pointer", "active": false}]},
        {"name": "Disabled", "active": false},
        {"name": "MoveToSlot", "components": [{"type": "FeedbackPlayer", "fields": {"feedbacks": [
          {"type": "PositionFeedback", "fields": {"timing": {"duration": 0.2}, "target": {"object": "Card"}}},
          {"type": "ScaleFeedback", "fields": {"timing": {"duration": 0.2}, "target": {"object": "Card"},
                                               "destination": [1, 1, 1]}}]}}]},
        {"name": "MoveToSelected", "components": [{"type": "FeedbackPlayer", "fields": {"feedbacks": [
          {"type": "PositionFeedback", "fields": {"timing": {"duration": 0.2}, "target": {"object": "Card"}}}]}}]},
        {"name": "Hide", "components": [{"type": "FeedbackPlayer", "fields": {"canPlayWhilePlaying": true,
          "feedbacks": [{"type": "ScaleFeedback", "fields": {"timing": {"duration": 0.1}, "target": {"object": "Card"},
                                                             "destination": [0, 0, 0]}}]}}]},
        {"name": "MoveToTower", "components": [{"type": "FeedbackPlayer", "fields": {"feedbacks": [
          {"type": "PositionFeedback", "fields": {"timing": {"duration": 0.2}, "target": {"object": "Card"}}}]}}]}
      ]}})";
    // The text is built once and kept, but it is read again on each call, so callers do not share
    // a prefab object.
    return CardViewPrefab(ReadPrefab(text, "Tests/FullCard.prefab.json"));
}

/// A card with its button and nothing else.
inline CardViewPrefab BareCardView() {
    // Only _button is wired. The remaining fields of the card component are left out, so tests see
    // how the card behaves without a badge, level widget, texts, hand or feedback players.
    return CardViewPrefab(ReadPrefab(
        R"({"root": {"name": "Card", "rect": true, "components": [
            {"type": "DefaultInGameCardViewComponent", "fields": {"_button": {"object": "Card", "component": "Button"}}},
            {"type": "Button"}]}})",
        "Tests/BareCard.prefab.json"));
}

/// A record whose values are set field by field, for views only: no record class of its kind
/// stands behind it, so it must never reach code that downcasts on the kind.
class TestCard final : public Features::GameLevel::Data::Cards::AInGameCardViewDto {
  public:
    // Only an answer for Kind(). Setting it to another value does not change what the object is.
    Features::GameLevel::Data::Cards::CardKind kind = Features::GameLevel::Data::Cards::CardKind::BuildNewTower;
    std::string id = "cannon";
    // At level 0 the star widget of the full template lights no star and shows its first marker.
    int level = 0;
    // Empty until a test sets it; a view given an empty or dead icon keeps the sprite of its
    // template.
    Engine::Ref<Engine::Sprite> icon;
    // When set, the view puts an instance of it into its visual container; when empty, the
    // container stays without children.
    Engine::Ref<Engine::Prefab> visual;
    // An empty description or name leaves the template's text in place, so a test must set a
    // non-empty value to see the text change.
    std::string description;
    std::string name;
    bool showAsNew = false;
    CardViewPrefab view;

    Features::GameLevel::Data::Cards::CardKind Kind() const override { return kind; }
    // Returns a reference to the field, as Description() and Name() do. It stays valid only as
    // long as the record lives, and it shows later changes to the field.
    const std::string& ItemStringId() const override { return id; }
    int CurrentCardLevel() const override { return level; }
    Engine::Ref<Engine::Sprite> InCardIcon() const override { return icon; }
    // The one value without a field behind it: a test cannot set an in-game image through this
    // record.
    Engine::Ref<Engine::Sprite> InGameImage() const override { return {}; }
    Engine::Ref<Engine::Prefab> InCardVisualObjectPrefab() const override { return visual; }
    const std::string& Description() const override { return description; }
    const std::string& Name() const override { return name; }
    bool ShowAsNew() const override { return showAsNew; }
    CardViewPrefab GetCardViewPrefab() const override { return view; }
};

} // namespace CardViewTests
