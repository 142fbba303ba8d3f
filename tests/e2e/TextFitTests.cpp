// Every text the game ships fits the box it is drawn in, laid out as the window lays it out:
// with SDL2_ttf and the DejaVu fonts, at the size of the default 540 x 960 window. The boxes are
// the shipped templates' own; the texts are their authored ones and the item names and
// descriptions that the cards and the unlock list show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include "Features/GameClasses.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"
#include "engine/Backends/Headless/HeadlessDriver.h"
#include "engine/Backends/Sdl/SpritePainter.h"
#include "engine/Backends/Sdl/TextPainter.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/RectLayout.h"
#include "engine/UI/Text.h"

namespace {

namespace fs = std::filesystem;

// The tests instantiate shipped templates under one canvas, lay them out, and compare the size
// SDL2_ttf gives each text with the rectangle of its box. kAssets is both the folder the tests
// list files from and the root set on the asset database, so paths relative to it work for loading
// and for messages. One test walks the templates and measures the texts they were authored with;
// the other writes each item's name and description into the card and unlock list boxes. Both go
// through Overflow, which returns a message or an empty string.
const fs::path kAssets = fs::path(VELMORINE_SOURCE_DIR) / "assets";

// Lays texts out without drawing them, on a software renderer that needs no display.
class TextMeasure {
  public:
    // Nothing here fails loudly. Without a surface there is no renderer, without a renderer no
    // painter is made, and a failed TTF_Init leaves _fonts false; ready() reports either case. The
    // 8 x 8 surface only gives the software renderer a target, and its size puts no limit on the
    // boxes that can be measured.
    TextMeasure() {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        _renderer = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
        _fonts = TTF_Init() == 0;
        if (_renderer) {
            _textures = std::make_unique<Engine::Sdl::TextureCache>(_renderer);
            _texts = std::make_unique<Engine::Sdl::TextCache>(_renderer);
            _batch = std::make_unique<Engine::Sdl::DrawBatch>(_renderer);
            _sprites = std::make_unique<Engine::Sdl::SpritePainter>(*_batch, *_textures);
            _painter = std::make_unique<Engine::Sdl::TextPainter>(*_batch, *_texts, *_sprites);
        }
    }
    ~TextMeasure() {
        // Released by hand, users before what they refer to: the painter was built on the batch,
        // the text cache and the sprite painter. Left to the unique_ptr members, this would happen
        // after the destructor body, when SDL_ttf and the renderer are already shut down.
        _painter.reset();
        _sprites.reset();
        _batch.reset();
        _texts.reset();
        _textures.reset();
        if (_fonts) {
            TTF_Quit();
        }
        // The renderer goes before the surface it draws into.
        if (_renderer) {
            SDL_DestroyRenderer(_renderer);
        }
        SDL_FreeSurface(_surface);
    }
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    bool ready() const { return _painter && _fonts; }

    /// The size `text` takes laid out in a box of `box` canvas units, as the window draws it.
    Engine::Vector2 Measure(const Engine::Text& text, Engine::Vector2 box) {
        Engine::Sdl::TextBlock block;
        // The block points at the text's own runs, so the text must stay unchanged until Measure
        // returns.
        block.runs = &text.runs();
        block.box = Engine::Rect(0.0f, 0.0f, box.x, box.y);
        block.alignment = text.alignment();
        block.wrap = text.wordWrap();
        // BoldAndItalic is a single style value, so it has to turn on both flags.
        block.bold = text.fontStyle() == Engine::FontStyle::Bold || text.fontStyle() == Engine::FontStyle::BoldAndItalic;
        block.italic =
            text.fontStyle() == Engine::FontStyle::Italic || text.fontStyle() == Engine::FontStyle::BoldAndItalic;
        return _painter->Measure(block);
    }

  private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _fonts = false;
    std::unique_ptr<Engine::Sdl::TextureCache> _textures;
    std::unique_ptr<Engine::Sdl::TextCache> _texts;
    std::unique_ptr<Engine::Sdl::DrawBatch> _batch;
    std::unique_ptr<Engine::Sdl::SpritePainter> _sprites;
    std::unique_ptr<Engine::Sdl::TextPainter> _painter;
};

// What each item settings file gives the texts of a card and of the unlock list.
struct ItemTexts {
    std::string file;
    std::string name;
    std::string description;
};

// Each settings file gives one entry for the item itself, without a description, and then one for
// each level: a file with a name and three levels gives four. Both level keys are tried on every
// file, and an absent one counts as an empty list. Missing names and descriptions become empty
// strings, which Overflow accepts.
std::vector<ItemTexts> ShippedItemTexts() {
    std::vector<ItemTexts> items;
    for (const char* folder : {"Settings/Towers", "Settings/Ingredients"}) {
        for (const auto& entry : fs::directory_iterator(kAssets / folder)) {
            std::ifstream file(entry.path());
            const nlohmann::json settings = nlohmann::json::parse(file)["fields"];
            const std::string relative = fs::relative(entry.path(), kAssets).string();
            items.push_back({relative, settings.value("_name", ""), ""});
            for (const char* levels : {"_towerLevels", "_ingredientLevels"}) {
                for (const auto& level : settings.value(levels, nlohmann::json::array())) {
                    items.push_back({relative, level.value("_name", ""), level.value("_description", "")});
                }
            }
        }
    }
    return items;
}

// Searches subfolders too, and returns paths relative to kAssets, the form TextsOf passes to the
// asset database.
std::vector<std::string> ShippedTemplates() {
    std::vector<std::string> templates;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "Prefabs")) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.ends_with(".prefab.json")) {
            templates.push_back(fs::relative(entry.path(), kAssets).string());
        }
    }
    return templates;
}

// Builds the path from the top down by recursion, stopping at the object just below the topmost
// one. For Screen > Card > Body > Name it gives "Card/Body/Name", since the shared Screen would
// say nothing about where a text is.
std::string PathOf(const Engine::Transform& transform) {
    const Engine::Transform* parent = transform.parent();
    if (!parent || !parent->parent()) {
        return transform.gameObject().name();
    }
    return PathOf(*parent) + "/" + transform.gameObject().name();
}

class ShippedTexts : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::AssetDatabase::SetRoot(kAssets.string());
        Features::RegisterGameClasses();
        Engine::Screen::SetResolution(540, 960);
        Engine::GameObject* screen = Engine::GameObject::CreateUI("Screen");
        screen->AddComponent<Engine::Canvas>();
        _screen = &screen->transform();
        // Comes last because a skip still runs TearDown, which puts back the resolution and the
        // asset root set above.
        if (!_measure.ready()) {
            GTEST_SKIP() << "SDL2_ttf cannot lay text out here";
        }
    }
    void TearDown() override {
        // Resolution and asset root are static state, which would otherwise carry over to later
        // tests in the same process.
        Engine::Screen::ResetToDefaults();
        Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot);
    }

    /// The screen-space texts of a template, placed under a canvas the size of the window.
    std::vector<Engine::Text*> TextsOf(const std::string& path, Engine::GameObject*& root) {
        // The new object goes back through root, and the caller has to destroy it; the returned
        // text pointers are of use only until then.
        root = Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Prefab>(path), _screen);
        // Sizes set by layout must be settled before a box is read, and no frame has run yet to do
        // it.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<Engine::RectTransform&>(root->transform()));
        std::vector<Engine::Text*> texts;
        for (Engine::Text* text : root->GetComponentsInChildren<Engine::Text>(true)) {
            // World-space numbers above bots scale with the camera, not with the window.
            const Engine::Canvas* canvas = text->GetComponentInParent<Engine::Canvas>();
            // A text with no canvas above it is kept and measured like the screen-space ones.
            if (!canvas || canvas->renderMode() != Engine::RenderMode::WorldSpace) {
                texts.push_back(text);
            }
        }
        return texts;
    }

    /// An empty string when the text fits its box, else what overflows where.
    std::string Overflow(const std::string& where, const Engine::Text& text) {
        if (text.plainText().empty()) {
            return {};
        }
        const Engine::Rect box = Engine::RectLayout::GetRect(*text.rectTransform());
        const Engine::Vector2 size = _measure.Measure(text, box.size());
        // Allows for rounding in the layout: a box 100 wide takes a text of 100.5 but not one of
        // 100.9. The message cuts fractions off, so that second case reads as 100 against 100.
        constexpr float kTolerance = 0.5f;
        if (size.x <= box.width + kTolerance && size.y <= box.height + kTolerance) {
            return {};
        }
        return where + ": \"" + text.plainText() + "\" needs " + std::to_string(static_cast<int>(size.x)) + " x " +
               std::to_string(static_cast<int>(size.y)) + " but its box is " +
               std::to_string(static_cast<int>(box.width)) + " x " + std::to_string(static_cast<int>(box.height));
    }

    Engine::HeadlessDriver _driver;
    TextMeasure _measure;
    Engine::Transform* _screen = nullptr;
};

TEST_F(ShippedTexts, EveryAuthoredTextFitsItsBox) {
    std::vector<std::string> overflows;
    int measured = 0;
    for (const std::string& path : ShippedTemplates()) {
        Engine::GameObject* root = nullptr;
        for (Engine::Text* text : TextsOf(path, root)) {
            // Counted before the check, so empty texts are included.
            ++measured;
            if (std::string problem = Overflow(path + ": " + PathOf(text->transform()), *text); !problem.empty()) {
                overflows.push_back(problem);
            }
        }
        // Each template is destroyed and a frame stepped before the next one is placed under the
        // same canvas.
        Engine::Object::Destroy(root);
        _driver.Step();
    }
    // Without this, a run that found no templates or no texts would pass with nothing checked.
    EXPECT_GT(measured, 30);
    for (const std::string& problem : overflows) {
        ADD_FAILURE() << problem;
    }
}

// The card and the unlock list show each tower's and ingredient's names and descriptions in
// the boxes their templates give them.
TEST_F(ShippedTexts, EveryItemNameAndDescriptionFitsTheCardsAndTheUnlockList) {
    // A null descriptionBox means the template shows names only, and the descriptions are then
    // skipped.
    const struct {
        const char* templatePath;
        const char* nameBox;
        const char* descriptionBox;
    } shows[] = {
        {"Prefabs/Cards/DefaultCardView.prefab.json", "Name", "Description"},
        {"Prefabs/Cards/NewTowerCardView.prefab.json", "Name", "Description"},
        {"Prefabs/Views/Popups/UnlockItemView.prefab.json", "Name", nullptr},
    };
    const std::vector<ItemTexts> items = ShippedItemTexts();
    // Guards against an empty list, for which the loops below would pass without measuring.
    ASSERT_GT(items.size(), 10u);
    for (const auto& show : shows) {
        Engine::GameObject* root = nullptr;
        (void)TextsOf(show.templatePath, root);
        auto* name = root->transform().Find(show.nameBox)->gameObject().GetComponent<Engine::Text>();
        Engine::Text* description =
            show.descriptionBox ? root->transform().Find(show.descriptionBox)->gameObject().GetComponent<Engine::Text>()
                                : nullptr;
        ASSERT_NE(name, nullptr) << show.templatePath;
        for (const ItemTexts& item : items) {
            // The same two boxes are reused for all items, so the template is instantiated once
            // for each row of the table, not once for each item.
            name->SetText(item.name);
            // Comparing with an empty string makes a failure print the overflow message itself.
            // The check is not fatal, so one run reports every item that is too long.
            EXPECT_EQ(Overflow(std::string(show.templatePath) + " name of " + item.file, *name), "");
            if (description) {
                description->SetText(item.description);
                EXPECT_EQ(Overflow(std::string(show.templatePath) + " description of " + item.file, *description), "");
            }
        }
        Engine::Object::Destroy(root);
        _driver.Step();
    }
}

} // namespace
