// The graphs a season asks for at its end: which windows by soil kind and
// place in a sequence, none when quiet, and the requirement bars of scheme 6.

#include <filesystem>
#include <string>
#include <vector>

#include "season_fixture.h"

namespace zorval::testing_balance {
namespace {

struct GraficCall {
  std::string NOME;
  int32_t IKFLAG, openOnEntry, JANELA, NOBS;
  ObservedMoisture obs;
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
    grafic.push_back({NOME, IKFLAG, open, JANELA, obs.NOBS, obs});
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
  SeasonSetup setup(const std::string& soil, const std::string& scheme) {
    SeasonSetup s;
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
    SeasonSetup s = setup(c.soil, "datas");
    s.ISECUL = c.ISECUL;
    s.ISEC = c.ISEC;
    // A single crop of a given calendar on a soil of moisture is offered its
    // observations first.
    if (c.ISECUL == 1 && c.IKFLAG == 2) frame_.clickText("<NÃO>");
    driver_.run(s);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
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
  SeasonSetup s = setup("argiloso", "maxrend");
  s.quiet = true;
  driver_.run(s);
  EXPECT_TRUE(target_.grafic.empty());
  EXPECT_TRUE(target_.bars.empty());
}

TEST_F(SeasonGraphs, SchemeSixDrawsTheTenDayRequirements) {
  SeasonSetup s = setup("franco", "globais");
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
  // September: 16 periods and the one after. x starts at 0, the start of the
  // first period, and moves on by the days of each period (10, 10 or the
  // rest of the month: 10 in April, 11 in May, 10 in June, 11 in July and
  // August).
  const std::vector<float> X{0, 10, 20, 30, 40, 51, 61, 71, 81, 91, 101, 112, 122, 132, 143, 153, 163};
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

// --- Observed soil moisture -------------------------------------------------------

constexpr const char* kOfferTitle = "GRAFICO COM TEOR DE HUMIDADE DO SOLO PARA A AVALIAÇÃO DA REGA";
constexpr const char* kVolumeQuestion =
    "Clique <SIM> se tiver observações da humidade (%vol.) ou <NÃO> no caso contrário";
constexpr const char* kWeightQuestion =
    "Clique <SIM> se tiver observações da humidade (%peso) ou <NÃO> no caso contrário";
constexpr const char* kCodePrompt = "valores observados ==> ";
constexpr const char* kNoObservationFile =
    "É necessário construir previamente o ficheiro com os valores observados";
constexpr const char* kRefused = "ERRO ! na leitura do ficheiro com os valores observados da humidade do solo:";

class ObservedMoistureOffer : public SeasonGraphs {
 protected:
  // "<SIM>", then the code typed through the chooser's first "<aqui>".
  void answerWithCode(const std::string& code) {
    frame_.clickText("<SIM>");
    frame_.expect(kCodePrompt);
    frame_.click(1, 38);
    frame_.type(code);
  }
  // The observed-moisture files of the examples go, so that the folder holds
  // only the test's own.
  void withoutExampleObservations() {
    for (const auto& e : std::filesystem::directory_iterator(dir_)) {
      const std::string name = e.path().filename().string();
      if (name.size() > 8 && name.substr(name.size() - 8) == "_OBS.txt") std::filesystem::remove(e.path());
    }
  }
  const GraficCall& onlyGrafic() const {
    EXPECT_EQ(target_.grafic.size(), 1u);
    return target_.grafic.at(0);
  }
};

// The example maize roots at 0.10 m on 15/4, 0.30 m on 10/5 and 0.90 m on
// 20/6. The clay holds, above the wilting point, 10 mm per m and per % of
// moisture above 18 % in its first 0.4 m and above 21 % below: at 30 % the
// 0.30 m of 10/5 hold 0.3 x 12 x 10 = 36 mm, the 0.90 m of 20/6 hold
// 0.4 x 12 x 10 + 0.5 x 9 x 10 = 93 mm; on 25/4, ten days after 15/4, the
// roots reach 0.10 + 0.2 x 10 / 25 = 0.18 m, and 28 % holds 0.18 x 10 x 10 = 18 mm.
TEST_F(ObservedMoistureOffer, BothLayoutsGiveTheObservationsAsMoistureAndAsWater) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"numeros", "3\n10 5 30.0\n20 6 30,0\n25 4 28\n"},
      // The moisture on the date's record or on the next.
      {"datas", "3\n10/05\n30.0\n20-06 30\n\"25/4\"\n28\n"},
      {"misto", "  3\n10/5 30\n20 6 30\n25-04\n\n 28.0\n"},
      // A comma after the date separates the moisture, as a blank does.
      {"virgulas", "3\n10/05,30\n20/06 ,30.0\n25/04,\n28\n"},
      // The dates as the program writes them, (I2,'/',I2): a blank before a
      // month of one digit.
      {"espacos", "3\n10/ 5\n30.0\n20/ 6 30\n25/ 4\n28\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write(std::string(c.name) + "_OBS.txt", c.text);
    target_.grafic.clear();
    frame_.expect(kOfferTitle);
    frame_.expect(kVolumeQuestion);
    answerWithCode(c.name);
    driver_.run(setup("argiloso", "datas"));
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    const GraficCall& g = onlyGrafic();
    EXPECT_EQ(g.IKFLAG, 5);
    EXPECT_EQ(g.JANELA, 0);
    ASSERT_EQ(g.NOBS, 3);
    const auto& JULAN = driver_.crop.JULAN;
    const double day[] = {double(JULAN(2)), double(JULAN(3)), double(JULAN(1) + 10)};
    const double moisture[] = {30, 30, 28};
    const double water[] = {36, 93, 18};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(g.obs.XOBS(i + 1), day[i]) << i;
      EXPECT_NEAR(g.obs.YOBS(i + 1), moisture[i], 1e-5) << i;
      EXPECT_NEAR(g.obs.YOBSR(i + 1), water[i], 1e-3) << i;
    }
  }
}

// The sand's moisture is in % weight: its layers weigh 1.55 and 1.60 t/m3,
// so 8 % on 20/6 (0.90 m) holds 10 x (0.3 x 1.55 x 3 + 0.6 x 1.60 x 4) = 52.35 mm.
TEST_F(ObservedMoistureOffer, TheSandAsksForWeightAndWeighsItsLayers) {
  write("areia_OBS.txt", "1\n20/6 8\n");
  frame_.expect(kWeightQuestion);
  answerWithCode("areia");
  driver_.run(setup("arenoso", "datas"));
  const GraficCall& g = onlyGrafic();
  EXPECT_EQ(g.IKFLAG, 5);
  ASSERT_EQ(g.NOBS, 1);
  EXPECT_NEAR(g.obs.YOBSR(1), 52.35, 1e-3);
}

TEST_F(ObservedMoistureOffer, NoObservationsGiveTheThreeWindowsWithout) {
  // <NÃO>; the code "0" asks the question again; a folder without files.
  frame_.expect(kVolumeQuestion);
  frame_.clickText("<NÃO>");
  driver_.run(setup("argiloso", "datas"));
  EXPECT_EQ(onlyGrafic().IKFLAG, 2);
  EXPECT_EQ(onlyGrafic().NOBS, 0);

  target_.grafic.clear();
  answerWithCode("0");
  frame_.expect(kVolumeQuestion);
  frame_.clickText("<NÃO>");
  driver_.run(setup("argiloso", "datas"));
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  EXPECT_EQ(onlyGrafic().IKFLAG, 2);

  target_.grafic.clear();
  withoutExampleObservations();
  frame_.clickText("<SIM>");
  frame_.expect(kNoObservationFile);
  frame_.expect("Click no mouse para continuar");
  frame_.click(10, 10);
  driver_.run(setup("argiloso", "datas"));
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  EXPECT_EQ(onlyGrafic().IKFLAG, 2);
  EXPECT_EQ(onlyGrafic().NOBS, 0);
}

TEST_F(ObservedMoistureOffer, AMissingCodeShowsTheErrorAndTheListAgain) {
  write("campo_OBS.txt", "1\n10 5 30\n");
  answerWithCode("nada");
  frame_.expect("ERRO! Não existe nesta directoria o ficheiro nada_OBS.txt  .");
  frame_.expect("1) Indique o nome de outro ficheiro");
  frame_.click(10, 10);  // the pause
  frame_.expect(kCodePrompt);
  frame_.expect("campo");  // the list again
  frame_.click(1, 38);
  frame_.type("campo");
  driver_.run(setup("argiloso", "datas"));
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  EXPECT_EQ(onlyGrafic().IKFLAG, 5);
  EXPECT_EQ(onlyGrafic().NOBS, 1);
}

TEST_F(ObservedMoistureOffer, ARefusedFileIsNamedAndTheGraphsFollowWithout) {
  struct Case {
    const char* name;
    const char* text;
    const char* why;
  };
  const Case cases[] = {
      {"muitas", "471\n10 5 30\n", "A 1ª linha tem de indicar o número de observações, de 0 a 470."},
      {"negativo", "-1\n", "A 1ª linha tem de indicar o número de observações, de 0 a 470."},
      {"semnumero", "tres\n10 5 30\n", "A 1ª linha tem de indicar o número de observações, de 0 a 470."},
      // 15/06 unquoted in a number record, or a record short of its moisture.
      {"curta", "2\n10 5 30\n20 6\n21 6 30\n", "Não consigo ler a observação nº 2 (dia, mês e humidade)."},
      {"texto", "1\n10/5 muito\n", "Não consigo ler a observação nº 1 (dia, mês e humidade)."},
      // A moisture is a percentage; 3E38 would give water beyond any real.
      {"acima", "2\n10 5 30\n20/6 100.5\n", "Não consigo ler a observação nº 2 (dia, mês e humidade)."},
      {"abaixo", "1\n10 5 -0.5\n", "Não consigo ler a observação nº 1 (dia, mês e humidade)."},
      {"enorme", "1\n10/05\n3E38\n", "Não consigo ler a observação nº 1 (dia, mês e humidade)."},
      {"mes13", "2\n10 5 30\n10 13 30\n",
       "A data da observação nº 2: 10/13 não é uma data (dia 1 a 31, mês 1 a 12)."},
      {"dia32", "1\n32/04 30\n",
       "A data da observação nº 1: \"32/04\" não é uma data dd/mm (dia 1 a 31, mês 1 a 12)."},
      {"fim", "3\n10 5 30\n20 6 30\n", "O ficheiro termina antes da observação nº 3."},
      {"fimdata", "1\n10/05\n", "O ficheiro termina antes da observação nº 1."},
      // A moisture left out between two commas is no 0 %.
      {"vazia", "1\n10/05,,29\n", "Não consigo ler a observação nº 1 (dia, mês e humidade)."},
      // Junk after a date ("15/ 3" is a date, as the program writes one) is
      // no moisture; a day without its month is no date.
      {"lixo", "1\n15/ 3x 30\n", "Não consigo ler a observação nº 1 (dia, mês e humidade)."},
      {"semmes", "1\n15/ x 30\n",
       "A data da observação nº 1: \"15/ x 30\" não é uma data dd/mm (dia 1 a 31, mês 1 a 12)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write(std::string(c.name) + "_OBS.txt", c.text);
    target_.grafic.clear();
    answerWithCode(c.name);
    frame_.expect(kRefused);
    frame_.expect(std::string(c.name) + "_OBS.txt");
    frame_.expect(c.why);
    frame_.click(10, 10);  // the pause
    driver_.run(setup("argiloso", "datas"));
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    EXPECT_EQ(onlyGrafic().IKFLAG, 2);
    EXPECT_EQ(onlyGrafic().NOBS, 0);
  }
}

TEST_F(ObservedMoistureOffer, ObservationsOutsideTheSeasonAreLeftOutAndCounted) {
  // 14/4 and 21/9 lie a day before the first and after the last stage date.
  write("fora_OBS.txt", "4\n14 4 30\n15/04 25\n20/9\n26\n21-09 30\n");
  answerWithCode("fora");
  frame_.expect("  2 observação(ões) fora do período da cultura: não são desenhadas.");
  frame_.click(10, 10);
  driver_.run(setup("argiloso", "datas"));
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  const GraficCall& g = onlyGrafic();
  EXPECT_EQ(g.IKFLAG, 5);
  ASSERT_EQ(g.NOBS, 2);
  EXPECT_EQ(g.obs.XOBS(1), driver_.crop.JULAN(1));
  EXPECT_EQ(g.obs.XOBS(2), driver_.crop.JULAN(6));
  // 25 % over the 0.10 m of 15/4: 0.1 x 7 x 10 = 7 mm.
  EXPECT_NEAR(g.obs.YOBSR(1), 7.0, 1e-4);
}

TEST_F(ObservedMoistureOffer, OnlyAGivenCalendarAndACropWithoutIrrigationAreOffered) {
  struct Case {
    const char* scheme;
    bool asks;
  };
  const Case cases[] = {{"maxrend", false}, {"milho_limiares", false}, {"globais", false},
                        {"optimo_curto", false}, {"sequeiro", true}, {"datas", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scheme);
    target_.grafic.clear();
    target_.bars.clear();
    if (c.asks) {
      frame_.expect(kVolumeQuestion);
      frame_.clickText("<NÃO>");
    }
    driver_.run(setup("argiloso", c.scheme));
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    EXPECT_EQ(onlyGrafic().IKFLAG, 2);
    EXPECT_FALSE(frame_.showsText(kScreenWindow, kOfferTitle) && !c.asks);
  }
}

}  // namespace
}  // namespace zorval::testing_balance
