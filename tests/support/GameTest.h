#pragma once

#include "engine/display/Container.h"
#include "engine/text/TextField.h"
#include "frame/assets/FontCharacters.h"
#include "support/HeadlessGame.h"

#include <gmock/gmock.h>

namespace plinkett {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// The base of every test that plays the game.
class GameTest : public testing::Test
{
public:
    HeadlessGame game;

    /// The save of a player who has finished the tutorial, with these values on top.
    static SaveData afterTutorial(SaveData a_values = {})
    {
        a_values.emplace("isTutorialCompleted", true);
        return a_values;
    }

    /// Each text under the object, shown or not, holds only characters that the start-up requires of its font.
    static void expectFontsHaveTheirTexts(const DisplayObject& a_object, std::string_view a_where)
    {
        if (const auto* field = dynamic_cast<const TextField*>(&a_object)) {
            const std::string required = charactersShownIn(field->font().face());
            for (const char character : field->text()) {
                EXPECT_TRUE(character == '\n' || required.find(character) != std::string::npos)
                    << a_where << ": \"" << character << "\" in \"" << field->text() << "\", " << field->font().face();
            }
        }
        if (const auto* container = dynamic_cast<const Container*>(&a_object)) {
            for (const auto& child : container->children()) {
                expectFontsHaveTheirTexts(*child, a_where);
            }
        }
    }
};

} // namespace plinkett
