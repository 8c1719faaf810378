// The graphs a season asks for at its end: which windows by soil kind and
// place in a sequence, none when quiet, and the requirement bars of scheme 6.

#include <string>
#include <vector>

#include "season_fixture.h"

namespace zorval::testing_balance {
namespace {

struct GraficCall {
  std::string NOME;
  int32_t IKFLAG, openOnEntry, JANELA, NOBS;
};
struct BarCall {
  int32_t IANO, ICODE, MESI;
  std::vector<float> X, Y;
  std::string TITULO;
};

class RecordingTarget : public SeasonGraphTarget {
 public:
  void GRAFIC(const std::string& NOME, int32_t IKFLAG, int32_t& open, int32_t JANELA,
              const ObservedMoisture& obs) override {
    grafic.push_back({NOME, IKFLAG, open, JANELA, obs.NOBS});
    open = 1;
  }
  void GRAFBAR(int32_t IANO, std::span<const float> X, std::span<const float> Y, int32_t& open, int32_t ICODE,
               int32_t MESI, const std::string& TITULO) override {
    bars.push_back({IANO, ICODE, MESI, {X.begin(), X.end()}, {Y.begin(), Y.end()}, TITULO});
    open = 1;
  }
  std::vector<GraficCall> grafic;
  std::vector<BarCall> bars;
};

class SeasonGraphs : public SeasonTest {
 protected:
  SeasonSpec spec(const std::string& soil, const std::string& scheme) {
    SeasonSpec s;
    s.soil = soil;
    s.scheme = scheme;
    s.output = "graf";
    s.graphs = &target_;
    return s;
  }
  RecordingTarget target_;
};

TEST_F(SeasonGraphs, WindowsBySoilKindAndPlaceInASequence) {
  struct Case {
    const char* soil;  // franco: available water; argiloso: % volume; arenoso: % weight
    int32_t ISECUL, ISEC, IKFLAG, JANELA;
  };
  const Case cases[] = {{"franco", 1, 1, 1, 0},  {"argiloso", 1, 1, 2, 0}, {"arenoso", 1, 1, 2, 0},
                        {"franco", 3, 2, 1, 82}, {"argiloso", 3, 2, 2, 85}, {"arenoso", 3, 3, 2, 89}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.soil) + " " + std::to_string(c.ISEC) + "/" + std::to_string(c.ISECUL));
    target_.grafic.clear();
    driver_.totals.GRAFBAR_WINDOW_OPEN = 1;
    SeasonSpec s = spec(c.soil, "datas");
    s.ISECUL = c.ISECUL;
    s.ISEC = c.ISEC;
    driver_.run(s);
    ASSERT_EQ(target_.grafic.size(), 1u);
    const GraficCall& g = target_.grafic[0];
    EXPECT_EQ(g.NOME.substr(0, g.NOME.find_last_not_of(' ') + 1), "graf");
    EXPECT_EQ(g.IKFLAG, c.IKFLAG);
    EXPECT_EQ(g.JANELA, c.JANELA);
    EXPECT_EQ(g.NOBS, 0);
    // A crop of a sequence opens windows of its own.
    if (c.ISECUL > 1) {
      EXPECT_EQ(g.openOnEntry, 0);
    }
    EXPECT_TRUE(target_.bars.empty());
  }
}

TEST_F(SeasonGraphs, AQuietSeasonDrawsNothing) {
  SeasonSpec s = spec("argiloso", "maxrend");
  s.quiet = true;
  driver_.run(s);
  EXPECT_TRUE(target_.grafic.empty());
  EXPECT_TRUE(target_.bars.empty());
}

TEST_F(SeasonGraphs, SchemeSixDrawsTheTenDayRequirements) {
  SeasonSpec s = spec("franco", "globais");
  s.output = "N";
  const auto years = driver_.run(s);
  ASSERT_EQ(years.size(), 1u);
  ASSERT_EQ(target_.bars.size(), 1u);
  const BarCall& b = target_.bars[0];
  EXPECT_EQ(b.IANO, 1995);
  EXPECT_EQ(b.ICODE, 4);
  EXPECT_EQ(b.MESI, 4);  // April, the month of 15/4
  EXPECT_EQ(b.TITULO, "Necessidades Globais de Rega (mm)       ");
  // 15/4 lies in the second ten-day period of April, 20/9 in the second of
  // September: 16 periods and the one after. x starts on day 11 of April and
  // moves on by the days of each period (10, 10 or the rest of the month).
  const std::vector<float> X{11, 21, 31, 41, 51, 62, 72, 82, 92, 102, 112, 123, 133, 143, 154, 164, 174};
  EXPECT_EQ(b.X, X);
  ASSERT_EQ(b.Y.size(), X.size());
  const int32_t april = (4 - driver_.calendar.MESINI + 12) % 12 + 1;  // April's place in the water year
  const int32_t F = 3 * (april - 1) + 2;
  for (std::size_t k = 0; k < b.Y.size(); ++k) EXPECT_EQ(b.Y[k], years[0].row(F + static_cast<int32_t>(k))) << k;
  // The soil-water window follows, and the graph name of "N".
  ASSERT_EQ(target_.grafic.size(), 1u);
  const std::string& name = target_.grafic[0].NOME;
  EXPECT_EQ(name.substr(0, name.find_last_not_of(' ') + 1), "graf_zorval");
}

}  // namespace
}  // namespace zorval::testing_balance
