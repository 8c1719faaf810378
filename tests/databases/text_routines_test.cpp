#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database_fixture.h"
#include "databases/text_routines.h"

using namespace zorval;
using zorval::test::DatabaseFolder;

namespace {

struct SplitCase {
  std::string text;
  std::size_t slots;
  std::vector<std::string> expected;  // every slot, "-" for one left as it was
};

TEST(Separanomes, FieldsEndAtASeparatorAfterAnotherCharacter) {
  const std::string x99(99, 'x');
  const std::vector<SplitCase> cases = {
      // The second TAB of a pair ends nothing: it opens the next field.
      {"A\tB\t\tC", 4, {"A", "B", "\tC", "-"}},
      // A separator in the first place is skipped.
      {"\tA\tB", 3, {"A", "B", "-"}},
      // Blanks after the last field are the padding of the text.
      {"norte\tsul   ", 2, {"norte", "sul"}},
      // Only 100 characters are looked at: the TAB at 100 ends the field of
      // 99 x, and what follows it is never seen.
      {x99 + "\tY", 2, {x99, "-"}},
      // More fields than results: the rest has nowhere to go.
      {"A\tB\tC\tD", 2, {"A", "B"}},
  };
  for (const SplitCase& c : cases) {
    std::vector<std::string> results(c.slots, "-");
    SEPARANOMES(c.text, '\t', results);
    EXPECT_EQ(results, c.expected) << c.text;
  }
}

class DateTexts : public DatabaseFolder {};

TEST_F(DateTexts, MonthAbbreviationsInEitherLanguage) {
  struct Case {
    std::string text;
    int32_t day, month;
  };
  const std::vector<Case> cases = {
      {"05-Fev", 5, 2}, {"05-Feb", 5, 2}, {"17-Dez", 17, 12}, {"17-Dec", 17, 12},
      {"01-Jan", 1, 1}, {"30-Abr", 30, 4}, {"31-Aug", 31, 8}, {" 9/Out", 9, 10},
  };
  for (const Case& c : cases) {
    int32_t day = -1, month = -1;
    CONVERTDATAS(rt_, c.text, day, month);
    EXPECT_EQ(day, c.day) << c.text;
    EXPECT_EQ(month, c.month) << c.text;
  }
  EXPECT_TRUE(pauseScreens().empty());
}

TEST_F(DateTexts, TextThatIsNoDateIsShownAndGivesNoDate) {
  // The match is exact: a lower-case month or a day that is not a number is
  // no date; the program goes on after the pause.
  const std::vector<std::string> texts = {"05-fev", "xx-Jan", "05-Fe"};
  answerPauses(static_cast<int>(texts.size()));
  for (const std::string& text : texts) {
    int32_t day = -1, month = -1;
    CONVERTDATAS(rt_, text, day, month);
    EXPECT_EQ(day, 0) << text;
    EXPECT_EQ(month, 0) << text;
  }
  const std::vector<std::string> screens = pauseScreens();
  ASSERT_EQ(screens.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_TRUE(holds(screens[i], "ERRRO Não consegui converter a data " + texts[i])) << screens[i];
}

}  // namespace
