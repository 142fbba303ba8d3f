/*
 * Gives dialogue tests a ready scene and short helpers to fill and read it. The constructor passes
 * one progression, bus, touch and time object to the locator, and a test then builds entries and
 * containers from plain values. A reported step is stored and published on the shared bus, which
 * is how code under test hears of it; the static helpers read back what the containers show.
 */
#pragma once
// A game scene for dialogues: the locator with scripted touches and a recording time service,
// a progression stand-in that publishes new steps on the real bus as the real service does,
// and phrase templates read from text.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Features/Dialogue/Components/PhraseComponent.h"
#include "Features/Dialogue/Data/DialogueEntryData.h"
#include "Features/Dialogue/DialogueClasses.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/UI/Main/MainViewFixture.h"
#include "Features/UI/MainViews/Game/Components/DialogueContainerComponent.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Runtime/Runtime.h"

namespace DialogueTests {

using Features::Dialogue::Components::PhraseComponent;
using Features::Dialogue::Data::DialogueEntryData;
using Features::Dialogue::Data::PhraseEntryData;
using Features::UI::MainViews::Game::Components::DialogueContainerComponent;

// `bus` has to be set before the first report of a new id, as publishing uses it unchecked; the
// fixture's constructor does so.
struct PublishingProgression final : Features::Progression::IProgressionService {
    std::shared_ptr<Core::Services::Events::IEventBus> bus;
    std::vector<std::string> executed;
    void LoadProgressionEvents() override {}
    void SaveProgressions() override {}
    bool IsSingleProgressionIdExecuted(const std::string& id) const override {
        return std::find(executed.begin(), executed.end(), id) != executed.end();
    }
    void ReportSingleProgressionEventExecuted(const std::string& id) override {
        // Empty and repeated ids end here without an event, so one id is published at most once. A
        // test that needs the same trigger twice has to publish on the bus itself.
        if (id.empty() || IsSingleProgressionIdExecuted(id)) {
            return;
        }
        // Stored before it is published: a handler that asks about this id finds it executed, and
        // one that reports it again is stopped by the check above. Ids reported from inside a
        // handler land after it, as in "intro", "intro_shown".
        executed.push_back(id);
        bus->Publish(Features::Events::GlobalEvents::ProgressionEventExecutedEvent(id));
    }
};

class DialogueTest : public GameTests::GameTest {
  protected:
    DialogueTest() {
        Features::Dialogue::RegisterDialogueClasses();
        // Member initialisers run before this body, so `bus` and `progression` exist here although
        // they are declared at the end of the class.
        progression->bus = bus;
        MainViewTests::MakeLocator(progression, bus, touch, time);
    }

    // Reads the prefab on the first call and returns the kept reference afterwards, so all phrases
    // of a test share one template. The object paths in the text start with the root's own name,
    // as in "Phrase/Text".
    Engine::PrefabRef<PhraseComponent> PhraseTemplate() {
        static const char* const text = R"({"root": {"name": "Phrase", "rect": true, "components": [
            {"type": "PhraseComponent", "fields": {
                "_dialogueText": {"object": "Phrase/Text", "component": "Text"},
                "_continueButton": {"object": "Phrase/Continue", "component": "Button"}}}],
            "children": [
              {"name": "Text", "rect": true, "components": [{"type": "Text"}]},
              {"name": "Continue", "rect": true, "components": [{"type": "Image"}, {"type": "Button"}]}]}})";
        if (!phrasePrefab) {
            phrasePrefab = Engine::PrefabRef<PhraseComponent>(MainViewTests::ReadPrefab(text, "Tests/Phrase.prefab.json"));
        }
        return phrasePrefab;
    }

    PhraseEntryData Phrase(const std::string& text) { return PhraseEntryData({}, "Guide", text, PhraseTemplate()); }

    // Builds an entry from plain texts. An empty text becomes a default-made phrase without
    // speaker, text or template, so {"Hi", ""} gives one full phrase and one bare one.
    DialogueEntryData Entry(const std::string& trigger, const std::string& shownId, std::vector<std::string> texts,
                            bool pause = true, float delay = 0.0f, float inactivity = 0.0f) {
        std::vector<PhraseEntryData> phrases;
        for (const auto& text : texts) {
            phrases.push_back(text.empty() ? PhraseEntryData() : Phrase(text));
        }
        DialogueEntryData entry(trigger, shownId, std::move(phrases));
        entry.SetTiming(pause, delay, inactivity);
        return entry;
    }

    // Builds a container with its two children and hands them over through SetParts. A distinct
    // `name` and `priority` let several containers stand in one scene.
    DialogueContainerComponent* MakeContainer(int priority, const std::string& name = "Dialogue") {
        Engine::GameObject* root = Engine::GameObject::CreateUI(name);
        Engine::GameObject* phrases = Engine::GameObject::CreateUI("Phrases", &root->transform());
        Engine::GameObject* blackout = Engine::GameObject::CreateUI("Blackout", &root->transform());
        // Hidden at first, so BlackoutShown turns true only once something switches it on.
        blackout->SetActive(false);
        auto* container = root->AddComponent<DialogueContainerComponent>();
        container->SetParts(&phrases->transform(), &blackout->transform(), priority);
        return container;
    }

    /// The text of the phrase on screen in the container; empty when none is shown.
    static std::string ShownText(const DialogueContainerComponent& container) {
        // Finds the text through the child named "Text" in the template, so renaming it there
        // breaks this lookup. A phrase whose text is empty reads the same as no phrase.
        const PhraseComponent* phrase = container.CurrentPhrase().TryGet();
        return phrase ? phrase->transform().Find("Text")->gameObject().GetComponent<Engine::Text>()->text() : "";
    }
    static bool BlackoutShown(const DialogueContainerComponent& container) {
        return container.transform().Find("Blackout")->gameObject().activeSelf();
    }
    // Counts over the whole scene, not for one container.
    static std::size_t LivePhrases() { return Engine::FindObjectsOfType<PhraseComponent>().size(); }

    std::shared_ptr<Core::Services::Events::Impl::EventBus> bus =
        std::make_shared<Core::Services::Events::Impl::EventBus>();
    std::shared_ptr<PublishingProgression> progression = std::make_shared<PublishingProgression>();
    std::shared_ptr<MainViewTests::ScriptedTouch> touch = std::make_shared<MainViewTests::ScriptedTouch>();
    std::shared_ptr<MainViewTests::RecordingTime> time = std::make_shared<MainViewTests::RecordingTime>();
    Engine::PrefabRef<PhraseComponent> phrasePrefab;
};

} // namespace DialogueTests
