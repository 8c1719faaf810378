// zorval as it starts on the desktop: the start-up hook's menu bar, the
// splash drawn and waiting for its click, the main menu, and the end by
// "Opção 7" with code 0. Grabs of the splash and of the main menu are saved
// as PNG.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QClipboard>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "frame/encoding.h"
#include "frame/qt/qt_frame.h"
#include "frame/qt/surface_view.h"
#include "common/results_window.h"
#include "common/runtime.h"
#include "shell/main_program.h"
#include "shell/startup.h"
#include "qt_wait.h"
#include "temp_folder.h"

using namespace zorval;

namespace {

// An external tool (pdftotext) is given this long.
constexpr int kWaitMs = 15000;

void ensureQtApp() {
  if (QApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "test_shell_qt";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives until the process ends, as an application does
}

// Until the program next waits for input, or has ended: the event a step of
// the program is waited for, however long a loaded machine takes to get
// there (one that never does is ended by the test's time limit; a wait past
// 15 s is told, so that the step shows in the output). The screen's text
// drawn before the wait shows by then: the frame takes the wait in the turn
// of the GUI thread that arranges it, after the drawing posted before it.
// True when the program waits for `kind`.
bool untilTheProgramWaits(QtFrame& q, const char* what,
                          QtFrame::Waiting kind = QtFrame::Waiting::Click) {
  test::until([&] { return q.waitingFor() != QtFrame::Waiting::Nothing || q.isClosed(); }, what);
  return !q.isClosed() && q.waitingFor() == kind;
}

// Until the program has ended and closed its frame (see untilTheProgramWaits);
// false if it waits for input instead.
bool untilTheProgramEnds(QtFrame& q) {
  test::until([&] { return q.isClosed() || q.waitingFor() != QtFrame::Waiting::Nothing; }, "the program to end");
  return q.isClosed();
}

// Answers the end-of-logic box and keeps its text.
class BoxAnswer {
 public:
  explicit BoxAnswer(QMessageBox::StandardButton answer) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      text_ = box->text();
      box->button(answer)->click();
    });
    timer_.start();
  }
  const QString& text() const { return text_; }

 private:
  QTimer timer_;
  QString text_;
};

// A menu as shown: its items' texts, "-" for a separator.
std::vector<std::string> items(QMenu* menu) {
  std::vector<std::string> out;
  for (QAction* a : menu->actions()) out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
  return out;
}

int countPixels(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

TEST(ZorvalOnTheDesktop, MenuBarSplashMainMenuAndTheEnd) {
  ensureQtApp();
  test::TempStartFolder start;
  std::unique_ptr<BoxAnswer> box;
  auto checks = [&](QtFrame& q) {
    box = std::make_unique<BoxAnswer>(QMessageBox::Yes);
    EXPECT_EQ(q.menuTitles(), (std::vector<std::string>{"&Ficheiro", "&Editar", "&Janela", "&Ver resultados"}));
    // The splash, drawn and waiting for its click.
    ASSERT_TRUE(untilTheProgramWaits(q, "the splash"));
    EXPECT_EQ(items(q.menu(1)), (std::vector<std::string>{"&Imprimir", "-", "Gravar", "-", "Exit"}));
    EXPECT_EQ(items(q.menu(2)), (std::vector<std::string>{"-", "&Selecionar texto", "-", "&Selecionar graficos", "-",
                                                          "&Selecionar tudo", "-", "&Copiar", "-", "&Colar"}));
    EXPECT_EQ(items(q.menu(3)), (std::vector<std::string>{"-", "&Dispor em cascata", "-", "&Mostrar todas"}));
    // The splash has moved the list of open windows to "&Ver resultados".
    ASSERT_FALSE(items(q.menu(4)).empty());
    EXPECT_EQ(items(q.menu(4)).front(), "&Escolha uma janela");

    const int splash = 1;
    ASSERT_NE(q.view(splash), nullptr);
    QImage splashImage = q.view(splash)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(countPixels(splashImage, qRgb(255, 0, 255)), 0);  // background and outlines
    EXPECT_GT(countPixels(splashImage, qRgb(0, 255, 0)), 100);  // the filled Z
    EXPECT_GT(countPixels(splashImage, qRgb(0, 255, 255)), 100);  // the filled L
    EXPECT_GT(countPixels(splashImage, qRgb(0, 0, 255)), 100);  // the V and the blue titles
    const QString splashPng = QStringLiteral(ZORVAL_TEST_OUTPUT_DIR "/zorval_splash.png");
    EXPECT_TRUE(splashImage.save(splashPng, "PNG"));
    EXPECT_GT(QFileInfo(splashPng).size(), 0);
    EXPECT_NE(std::find(items(q.menu(4)).begin(), items(q.menu(4)).end(), "-"), items(q.menu(4)).end());

    QTest::mouseClick(q.view(splash), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));

    // The main menu.
    ASSERT_TRUE(untilTheProgramWaits(q, "the main menu"));
    ASSERT_NE(q.rowText(kScreenWindow, 22).find("FIM"), std::string::npos);
    EXPECT_EQ(q.rowText(kScreenWindow, 7), "        A) MENU INICIAL");
    EXPECT_EQ(q.textColorAt(kScreenWindow, 7, 9), kRed);
    qt::SurfaceView* screen = q.view(kScreenWindow);
    QTest::qWait(100);  // a frame time for the view to repaint
    QImage menuImage = screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The red title, in the cells of row 7 from column 9.
    QRect title = screen->cellInView(7, 9).united(screen->cellInView(7, 23));
    EXPECT_GT(countPixels(menuImage.copy(title), qRgb(255, 0, 0)), 20);
    const QString menuPng = QStringLiteral(ZORVAL_TEST_OUTPUT_DIR "/zorval_main_menu.png");
    EXPECT_TRUE(menuImage.save(menuPng, "PNG"));
    EXPECT_GT(QFileInfo(menuPng).size(), 0);

    // "Opção 7: FIM DO PROGRAMA".
    QTest::mouseClick(screen, Qt::LeftButton, Qt::NoModifier, screen->cellInView(22, 12).center());
    EXPECT_TRUE(untilTheProgramEnds(q));
    if (!q.isClosed()) q.closeFrame();
  };
  int code = runQtFrame(0, nullptr, INITIALSETTINGS, runZorval, checks);
  EXPECT_EQ(code, 0);
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->text().contains(QLatin1String("0")));
}

// Clicks the first cell of the screen window, top to bottom, that shows
// `text`, once the program waits for a click.
bool clickText(QtFrame& q, const std::string& text, int offset = 0) {
  if (!untilTheProgramWaits(q, text.c_str())) return false;
  for (int row = 1; row <= 60; ++row) {
    const std::size_t at = q.rowText(kScreenWindow, row).find(text);
    if (at == std::string::npos) continue;
    qt::SurfaceView* screen = q.view(kScreenWindow);
    QTest::mouseClick(screen, Qt::LeftButton, Qt::NoModifier, screen->cellInView(row, static_cast<int>(at) + 1 + offset).center());
    return true;
  }
  return false;
}

bool screenShows(QtFrame& q, const std::string& text) {
  for (int row = 1; row <= 60; ++row)
    if (q.rowText(kScreenWindow, row).find(text) != std::string::npos) return true;
  return false;
}

// The lines of a file of Windows-1252 text, as the results window shows
// them: each cut to 80 characters, trailing blanks and empty lines at the
// end dropped.
QStringList reportLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  QStringList lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = line.substr(0, 80);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines << QString::fromStdString(cp1252ToUtf8(line));
  }
  while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

QStringList nonEmpty(const QStringList& lines) {
  QStringList out;
  for (const QString& l : lines)
    if (!l.trimmed().isEmpty()) out << l;
  return out;
}

// The example run on the desktop frame: its report, drawn as graphics text in
// the "Resultados" window, saves as the report file's own lines, copies as
// them, selects along its rows, and prints to a PDF that holds them as text,
// each line whole on one page.
TEST(ZorvalOnTheDesktop, TheResultsWindowGivesTheReportAsText) {
  ensureQtApp();
  test::TempStartFolder start;
  std::filesystem::copy(ZORVAL_EXAMPLES_DIR, start.path(), std::filesystem::copy_options::recursive);
  std::unique_ptr<BoxAnswer> box;
  auto checks = [&](QtFrame& q) {
    box = std::make_unique<BoxAnswer>(QMessageBox::Yes);
    ASSERT_TRUE(untilTheProgramWaits(q, "the splash"));
    QTest::mouseClick(q.view(1), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));  // the splash
    ASSERT_TRUE(clickText(q, "Opção 3"));
    ASSERT_TRUE(clickText(q, "Opção 2: Códigos armazenados num ficheiro de comando"));
    ASSERT_TRUE(clickText(q, "exemplo"));
    ASSERT_TRUE(clickText(q, "Ficheiro de comando => ", 24));  // right of the label: the pick is confirmed
    ASSERT_TRUE(untilTheProgramWaits(q, "the command file's title"));
    ASSERT_TRUE(screenShows(q, "Milho em Beja no ano de 1995"));
    ASSERT_TRUE(clickText(q, "<SIM>"));
    // The program waits on the menu: the windows of the run are shown then,
    // and a window the user activates keeps the keyboard.
    ASSERT_TRUE(untilTheProgramWaits(q, "the menu after the season"));
    ASSERT_TRUE(screenShows(q, "Z) NOVO BALAN"));
    QApplication::processEvents();

    int results = -1;
    for (int h = 1; h < 20 && results < 0; ++h) {
      try {
        if (q.subWindow(h)->windowTitle() == QStringLiteral("Resultados")) results = h;
      } catch (const std::logic_error&) {
      }
    }
    ASSERT_GT(results, 0);
    const QStringList want = reportLines(start.sub("exemplo_SAI.txt"));
    ASSERT_GT(want.size(), 80);  // the report runs past one printed page

    // Saved as text: the report's lines, in Windows-1252 as every file the program writes.
    const QString saved = QString::fromStdString(start.sub("relatorio.txt"));
    QString why;
    ASSERT_TRUE(q.saveWindow(results, saved, &why)) << why.toStdString();
    std::ifstream in(start.sub("relatorio.txt"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    QStringList got = QString::fromStdString(cp1252ToUtf8(bytes)).split(QLatin1Char('\n'));
    ASSERT_EQ(got.takeLast(), QString());  // every line ends with its new-line
    EXPECT_EQ(got, want);

    // The whole window copied: the same text.
    q.mdiArea()->setActiveSubWindow(q.subWindow(results));
    ASSERT_EQ(q.currentWindow(), results);
    q.runStockAction(StockAction::SelectAll);
    q.runStockAction(StockAction::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), want.join(QLatin1Char('\n')));

    // A selection snaps to the report's rows, 15 pixels apart from y = 15, and
    // to its 9-pixel characters from x = 1: a box over rows 3 and 4 (y 45 to
    // 74), from the middle of character 2 to the middle of character 12.
    qt::SurfaceView* view = q.view(results);
    view->selectRect(qt::SurfaceView::Select::Text, QRect(QPoint(1 + 9 + 4, 47), QPoint(1 + 11 * 9 + 4, 62)));
    EXPECT_EQ(view->selection().top(), 45);
    EXPECT_EQ(view->selection().bottom(), 74);
    EXPECT_EQ(view->selection().left(), 10);
    EXPECT_EQ(view->selection().right(), 1 + 12 * 9 - 1);
    QStringList rows = view->selectedText().split(QLatin1Char('\n'));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], want[2].mid(1, 11).trimmed().isEmpty() ? QString() : want[2].mid(1, 11).remove(QRegularExpression(QStringLiteral(" +$"))));
    EXPECT_EQ(rows[1], want[3].mid(1, 11).remove(QRegularExpression(QStringLiteral(" +$"))));

    // Printed to a PDF: text that a PDF reader finds, and pages of whole lines.
    const QString pdf = QStringLiteral(ZORVAL_TEST_OUTPUT_DIR "/zorval_resultados.pdf");  // left for a look
    {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      q.printWindow(results, printer);
    }
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is installed by scripts/install-deps.sh";
    QProcess extract;
    extract.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(kWaitMs));
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    EXPECT_GE(pages.size(), 2);
    // Every printed line is a whole line of the report, the pages in order
    // give every line once, and each page's last line is the one before the
    // next page's first.
    const QStringList wanted = nonEmpty(want);
    QStringList printed;
    for (const QString& page : pages) {
      QStringList lines = nonEmpty(page.split(QLatin1Char('\n')));
      ASSERT_FALSE(lines.isEmpty());
      for (const QString& l : lines) printed << l.simplified();
    }
    QStringList simplified;
    for (const QString& l : wanted) simplified << l.simplified();
    EXPECT_EQ(printed, simplified);

    ASSERT_TRUE(clickText(q, "Opção 9"));
    ASSERT_TRUE(clickText(q, "Opção 7"));
    EXPECT_TRUE(untilTheProgramEnds(q));
    if (!q.isClosed()) q.closeFrame();
  };
  // A failed check closes the frame, so that it cannot leave the test waiting.
  auto drive = [&](QtFrame& q) {
    checks(q);
    if (!q.isClosed()) q.closeFrame();
  };
  int code = runQtFrame(0, nullptr, INITIALSETTINGS, runZorval, drive);
  EXPECT_EQ(code, 0);
}

// The frame window whose title holds `title`, or -1.
int windowTitled(QtFrame& q, const QString& title) {
  for (int h = 1; h < 40; ++h) {
    try {
      if (q.subWindow(h) && q.subWindow(h)->windowTitle().contains(title)) return h;
    } catch (const std::logic_error&) {
    }
  }
  return -1;
}

// The end of a season of given dates on the example clay, with the example's
// observations in the date layout: the three soil-water windows are saved as
// PNG, and the moisture window shows the observations as red marks on its
// white ground.
TEST(ZorvalOnTheDesktop, ObservedMoistureOnTheSoilWaterWindows) {
  ensureQtApp();
  test::TempStartFolder start;
  std::filesystem::copy(ZORVAL_EXAMPLES_DIR, start.path(), std::filesystem::copy_options::recursive);
  std::ofstream(start.sub("observado_REG.txt"), std::ios::binary)
      << "Milho em Beja, 1995, regas em datas dadas\nmilho\nargiloso\nbeja\nbeja\nobservado\n1995\ndatas\nN\nN\n";
  std::unique_ptr<BoxAnswer> box;
  auto checks = [&](QtFrame& q) {
    box = std::make_unique<BoxAnswer>(QMessageBox::Yes);
    ASSERT_TRUE(untilTheProgramWaits(q, "the splash"));
    QTest::mouseClick(q.view(1), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));  // the splash
    ASSERT_TRUE(clickText(q, "Opção 3"));
    ASSERT_TRUE(clickText(q, "Opção 2: Códigos armazenados num ficheiro de comando"));
    ASSERT_TRUE(clickText(q, "observado"));
    ASSERT_TRUE(clickText(q, "Ficheiro de comando => ", 24));
    ASSERT_TRUE(untilTheProgramWaits(q, "the command file's title"));
    ASSERT_TRUE(screenShows(q, "regas em datas dadas"));
    ASSERT_TRUE(clickText(q, "<SIM>"));
    // The offer, once the season has run.
    ASSERT_TRUE(untilTheProgramWaits(q, "the offer of the observations"));
    ASSERT_TRUE(screenShows(q, "observações da humidade (%vol.)"));
    ASSERT_TRUE(clickText(q, "<SIM>"));
    ASSERT_TRUE(clickText(q, "milho_argiloso_datas"));
    ASSERT_TRUE(clickText(q, "valores observados ==> ", 24));
    ASSERT_TRUE(untilTheProgramWaits(q, "the menu after the season"));
    ASSERT_TRUE(screenShows(q, "Z) NOVO BALAN"));
    QTest::qWait(200);  // a frame time for the views to repaint

    const QString titles[] = {QStringLiteral("Balanco hidrico (mm)"), QStringLiteral("Balanco hidrico (% humidade)"),
                              QStringLiteral("veis do balan")};
    const char* files[] = {"zorval_observado_66.png", "zorval_observado_67.png", "zorval_observado_68.png"};
    QImage moisture;
    for (int k = 0; k < 3; ++k) {
      const int h = windowTitled(q, titles[k]);
      ASSERT_GT(h, 0) << titles[k].toStdString();
      QImage image = q.view(h)->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QString png = QString::fromUtf8(ZORVAL_TEST_OUTPUT_DIR "/") + QString::fromUtf8(files[k]);
      EXPECT_TRUE(image.save(png, "PNG"));
      EXPECT_GT(QFileInfo(png).size(), 0);
      if (k == 1) moisture = image;
    }
    // The moisture window: a white ground, the curve in blue, the limits in
    // magenta, and red only where the six observations are marked.
    ASSERT_FALSE(moisture.isNull());
    const int white = countPixels(moisture, qRgb(255, 255, 255));
    EXPECT_GT(white, moisture.width() * moisture.height() / 2);
    EXPECT_GT(countPixels(moisture, qRgb(0, 0, 255)), 50);
    const int red = countPixels(moisture, qRgb(255, 0, 0));
    EXPECT_GE(red, 6);
    // Each red mark stands on the white ground: white lies a few pixels
    // beside the red ones.
    int onWhite = 0;
    for (int y = 4; y < moisture.height() - 4; ++y)
      for (int x = 4; x < moisture.width() - 4; ++x)
        if (moisture.pixel(x, y) == qRgb(255, 0, 0) &&
            (moisture.pixel(x - 4, y) == qRgb(255, 255, 255) || moisture.pixel(x + 4, y) == qRgb(255, 255, 255)))
          ++onWhite;
    EXPECT_GT(onWhite, 0);

    ASSERT_TRUE(clickText(q, "Opção 9"));
    ASSERT_TRUE(clickText(q, "Opção 7"));
    EXPECT_TRUE(untilTheProgramEnds(q));
    if (!q.isClosed()) q.closeFrame();
  };
  auto drive = [&](QtFrame& q) {
    checks(q);
    if (!q.isClosed()) q.closeFrame();
  };
  int code = runQtFrame(0, nullptr, INITIALSETTINGS, runZorval, drive);
  EXPECT_EQ(code, 0);
}

// The lines a PDF reader finds in a printed file, blanks simplified.
QStringList printedLines(const QString& pdf) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) return {QStringLiteral("<pdftotext (poppler-utils) missing>")};
  QProcess extract;
  extract.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!extract.waitForFinished(kWaitMs)) return {QStringLiteral("<pdftotext hung>")};
  QStringList lines;
  for (const QString& l : QString::fromUtf8(extract.readAllStandardOutput()).split(QRegularExpression(QStringLiteral("[\n\f]"))))
    if (!l.trimmed().isEmpty()) lines << l.simplified();
  return lines;
}

// A long report shown in "Resultados", then a short one in the same window
// (a P-ETc table, then a run's report): saving, copying and printing the
// window give the short report and nothing of the long one, which no longer
// shows.
TEST(ZorvalOnTheDesktop, TheResultsWindowGivesOnlyTheReportItShows) {
  ensureQtApp();
  test::TempStartFolder start;
  QtFrame q;
  q.show();
  Runtime rt(q);
  auto show = [&](const char* word, int lines) {
    ASSERT_EQ(rt.units.open(22, "relatorio.tmp", FileStatus::Scratch), IoStatus::Ok);
    for (int i = 1; i <= lines; ++i) rt.units.writeRecord(22, std::string(" ") + word + " " + std::to_string(i));
    rt.units.rewind(22);
    RESULTADOS(rt, 22, 93, "Resultados", 0);
    rt.units.close(22);
  };
  show("longo", 300);
  show("curto", 30);
  // The user acts once the program waits: the window is shown then.
  q.arrangeAsAtWait();
  const int results = rt.units.windowOfUnit(93);
  ASSERT_GT(results, 0);
  EXPECT_EQ(q.windowImage(results).size(), QSize(740, 465));
  QStringList want;
  for (int i = 1; i <= 30; ++i) want << QStringLiteral(" curto %1").arg(i);

  const QString saved = QString::fromStdString(start.sub("gravado.txt"));
  QString why;
  ASSERT_TRUE(q.saveWindow(results, saved, &why)) << why.toStdString();
  QStringList got = QString::fromStdString(start.read("gravado.txt")).split(QLatin1Char('\n'));
  ASSERT_EQ(got.takeLast(), QString());
  EXPECT_EQ(got, want);

  q.mdiArea()->setActiveSubWindow(q.subWindow(results));
  ASSERT_EQ(q.currentWindow(), results);
  q.runStockAction(StockAction::SelectAll);
  q.runStockAction(StockAction::Copy);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), want.join(QLatin1Char('\n')));

  const QString pdf = QString::fromStdString(start.sub("impresso.pdf"));
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    q.printWindow(results, printer);
  }
  QStringList simplified;
  for (const QString& l : want) simplified << l.simplified();
  EXPECT_EQ(printedLines(pdf), simplified);
}

}  // namespace
