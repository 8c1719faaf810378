// QtFrame called on the GUI thread, where every call runs at once: its text
// windows must behave as the scripted frame's, and its menu bar, window list,
// saving, printing and copying must work on what the windows show.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QProcess>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <functional>

#include "frame/qt/qt_frame.h"
#include "frame/qt/surface_view.h"
#include "frame/script/script_frame.h"
#include "qt_app.h"
#include "qt_wait.h"
#include "qt_windows.h"

using namespace zorval;

namespace {

class QtFrameGui : public ::testing::Test {
 protected:
  void SetUp() override { test::ensureQtApp(); }
};

struct TextCase {
  const char* name;
  std::function<void(Frame&)> run;
};

// Each case runs on both frames; every cell must then agree in character and
// colours, and the text positions must agree.
TEST_F(QtFrameGui, TextWindowsBehaveAsTheScriptedFrame) {
  const TextCase cases[] = {
      {"wraps at the right edge of the text area",
       [](Frame& f) {
         f.setTextArea(5, 10, 8, 20);
         f.setTextPosition(1, 1);
         f.outText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
       }},
      {"scrolls at the bottom of the text area",
       [](Frame& f) {
         f.setTextArea(1, 1, 3, 100);
         f.writeStream(kScreenWindow, "um\ndois\ntres\nquatro\n");
       }},
      {"new lines and colours of a stream",
       [](Frame& f) {
         f.setTextColor(kRed);
         f.writeStream(kScreenWindow, "A\nB");
         f.setBackgroundColor(kBlue);
         f.outText("C");
       }},
      {"clears only the text area",
       [](Frame& f) {
         for (int r = 1; r <= 4; ++r) {
           f.setTextPosition(static_cast<int16_t>(r), 1);
           f.outText("0123456789");
         }
         f.setBackgroundColor(kDarkRed);
         f.setTextArea(2, 2, 3, 5);
         f.clearScreen(true);
         f.outText("Z");
       }},
      {"position outside the window is held at its edge",
       [](Frame& f) {
         f.setTextPosition(100, 200);
         f.outText("X");
         f.setTextPosition(-3, -3);
         f.outText("Y");
       }},
      {"position is relative to the text area",
       [](Frame& f) {
         f.setTextArea(10, 20, 15, 60);
         f.setTextPosition(2, 3);
         f.outText("aqui");
         TextPos p = f.textPosition();
         f.setTextPosition(p.row, static_cast<int16_t>(p.col + 1));
         f.outText("!");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptFrame script;
    QtFrame q;
    c.run(script);
    c.run(q);
    EXPECT_EQ(q.textPosition(), script.textPosition());
    for (int r = 1; r <= kMinTextRows; ++r) {
      ASSERT_EQ(q.rowText(kScreenWindow, r), script.rowText(kScreenWindow, r)) << "row " << r;
      for (int col = 1; col <= kMinTextCols; ++col) {
        ASSERT_EQ(q.textColorAt(kScreenWindow, r, col), script.textColorAt(kScreenWindow, r, col)) << r << "," << col;
        ASSERT_EQ(q.backgroundAt(kScreenWindow, r, col), script.backgroundAt(kScreenWindow, r, col)) << r << "," << col;
      }
    }
  }
}

TEST_F(QtFrameGui, ColourSettersReturnThePreviousColour) {
  QtFrame q;
  EXPECT_EQ(q.setTextColor(kRed), kBlack);
  EXPECT_EQ(q.setTextColor(kBlue), kRed);
  EXPECT_EQ(q.setBackgroundColor(kDarkRed), kWhite);
  EXPECT_EQ(q.setBackgroundColor(kWhite), kDarkRed);
  EXPECT_EQ(q.setColor(kRed), kWhite);
  EXPECT_EQ(q.setColor(kBlack), kRed);
  EXPECT_FALSE(q.showCursor(true));
  EXPECT_TRUE(q.showCursor(false));
}

TEST_F(QtFrameGui, ChildWindowsAreSubWindowsListedInTheWindowMenu) {
  QtFrame q;
  q.appendMenuItem(3, "&Janela", StockAction::None);
  q.appendMenuItem(3, "&Mostrar todas", StockAction::Tile);
  q.appendMenuItem(4, "&Ver resultados", StockAction::None);
  q.setWindowListMenu(3);
  int h = q.openWindow("Resultados");
  EXPECT_NE(h, kScreenWindow);
  EXPECT_TRUE(q.isWindowOpen(h));
  EXPECT_EQ(q.subWindow(h)->windowTitle(), QStringLiteral("Resultados"));

  auto listed = [&](int menu, const QString& title) {
    for (QAction* a : q.menu(menu)->actions())
      if (a->text().endsWith(title)) return true;
    return false;
  };
  EXPECT_TRUE(listed(3, QStringLiteral("Resultados")));
  q.setWindowListMenu(4);  // the splash moves the list
  EXPECT_FALSE(listed(3, QStringLiteral("Resultados")));
  EXPECT_TRUE(listed(4, QStringLiteral("Resultados")));
  EXPECT_EQ(q.menu(3)->actions().back()->text(), QStringLiteral("&Mostrar todas"));

  // Choosing a window from the list brings it forward.
  q.show();
  q.focusWindow(kScreenWindow);
  for (QAction* a : q.menu(4)->actions())
    if (a->text().endsWith(QStringLiteral("Resultados"))) a->trigger();
  EXPECT_EQ(q.mdiArea()->activeSubWindow(), q.subWindow(h));

  q.setActiveWindow(h);
  q.closeWindow(h);
  EXPECT_FALSE(q.isWindowOpen(h));
  EXPECT_EQ(q.activeWindow(), kScreenWindow);
  EXPECT_FALSE(listed(4, QStringLiteral("Resultados")));
  q.closeWindow(kScreenWindow);  // the screen window stays
  EXPECT_TRUE(q.isWindowOpen(kScreenWindow));
  EXPECT_THROW(q.setActiveWindow(99), std::logic_error);
}

// A graph window is placed at the size of its picture: the whole picture
// shows, with no scroll bar, whichever of size and picture comes first.
TEST_F(QtFrameGui, AWindowPlacedAtItsPictureSizeShowsThePictureWhole) {
  QtFrame q;
  q.show();
  for (bool sizeFirst : {true, false}) {
    int h = q.openWindow("Necessidades hídricas (mm)");
    WindowConfig cfg;
    cfg.pixelsX = 400;
    cfg.pixelsY = 215;
    if (sizeFirst) q.setWindowGeometry(h, 0, 0, 400, 215);
    EXPECT_TRUE(q.setWindowConfig(h, cfg));
    if (!sizeFirst) q.setWindowGeometry(h, 0, 0, 400, 215);
    q.arrangeAsAtWait();
    // The view takes its picture's size at the next repaint.
    EXPECT_TRUE(test::until([&] { return q.view(h)->size() == QSize(400, 215); }, "the view to take its picture's size"));
    QApplication::processEvents();
    auto* scroll = qobject_cast<QScrollArea*>(q.subWindow(h)->widget());
    ASSERT_NE(scroll, nullptr);
    // At the top-left corner asked for, or just under the screen window's
    // title, which it must leave in sight.
    EXPECT_EQ(q.subWindow(h)->pos().x(), 0);
    EXPECT_LE(q.subWindow(h)->pos().y(), q.desk().titleHeight());
    EXPECT_EQ(scroll->viewport()->size(), QSize(400, 215)) << (sizeFirst ? "size first" : "picture first");
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    q.closeWindow(h);
  }
}

TEST_F(QtFrameGui, WindowConfigurationIsCorrectedThenTakenWithItsTitle) {
  QtFrame q;
  int h = q.openWindow("Apresentação");
  WindowConfig cfg;
  cfg.pixelsX = 800;
  cfg.pixelsY = 40000;
  cfg.title = " PROGRAMA ZORVAL ";
  EXPECT_FALSE(q.setWindowConfig(h, cfg));
  EXPECT_EQ(cfg.pixelsY, 32767);
  cfg.pixelsY = 500;
  EXPECT_TRUE(q.setWindowConfig(h, cfg));
  WindowConfig got = q.windowConfig(h);
  EXPECT_EQ(got.pixelsX, 800);
  EXPECT_EQ(got.pixelsY, 500);
  EXPECT_EQ(got.title, " PROGRAMA ZORVAL ");
  EXPECT_EQ(q.subWindow(h)->windowTitle(), QStringLiteral(" PROGRAMA ZORVAL"));
  EXPECT_EQ(q.windowImage(h).size(), QSize(800, 500));
}

class QtFrameFiles : public QtFrameGui {
 protected:
  void SetUp() override {
    QtFrameGui::SetUp();
    dir_ = QDir::temp().filePath(QStringLiteral("zorval_qt_frame_%1").arg(getpid()));
    QDir(dir_).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir_));
  }
  void TearDown() override { QDir(dir_).removeRecursively(); }
  QString path(const char* name) const { return dir_ + QLatin1Char('/') + QLatin1String(name); }
  QString dir_;
};

TEST_F(QtFrameFiles, SavesATextWindowAsWindows1252TextAndAPictureAsPng) {
  QtFrame q;
  q.setTextPosition(1, 3);
  q.outText("OPÇÃO  ");
  q.setTextPosition(3, 1);
  q.outText("fim");
  ASSERT_TRUE(q.saveWindow(kScreenWindow, path("ecra.txt")));
  QFile f(path("ecra.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Trailing blanks and the empty rows after the last text are left out.
  EXPECT_EQ(f.readAll().toStdString(), std::string("  OP\xC7\xC3O\n\nfim\n"));

  ASSERT_TRUE(q.saveWindow(kScreenWindow, path("ecra.png")));
  QImage back(path("ecra.png"));
  EXPECT_EQ(back.size(), q.windowImage(kScreenWindow).size());
  ASSERT_TRUE(q.saveWindow(kScreenWindow, path("ecra.bmp")));
  EXPECT_FALSE(QImage(path("ecra.bmp")).isNull());
}

TEST_F(QtFrameFiles, PrintsATallPictureOnSeveralPages) {
  QtFrame q;
  WindowConfig cfg;
  cfg.pixelsX = 740;
  cfg.pixelsY = 6000;
  ASSERT_TRUE(q.setWindowConfig(kScreenWindow, cfg));
  q.setColor(kBlack);
  q.moveTo(0, 0);
  q.lineTo(739, 5999);
  QPrinter printer(QPrinter::ScreenResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path("janela.pdf"));
  q.printWindow(kScreenWindow, printer);
  QFile pdf(path("janela.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_GT(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
}

TEST_F(QtFrameGui, SelectAllAndCopyPutTheWindowOnTheClipboard) {
  QtFrame q;
  q.setTextPosition(2, 4);
  q.outText("CULTURA");
  q.runStockAction(StockAction::SelectAll);
  q.runStockAction(StockAction::Copy);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("\n   CULTURA"));
  EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}

}  // namespace

namespace {

std::string readAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll().toStdString();
}

// A window of graphics text, as the results window draws its report: rows 15
// pixels apart in a fixed-pitch font of 9-pixel characters from x = 1.
TEST_F(QtFrameFiles, AWindowOfGraphicsTextSavesItsRowsAndAPictureRefusesText) {
  QtFrame q;
  const int h = q.openWindow("Resultados");
  q.setActiveWindow(h);
  ASSERT_GT(q.selectFont("t'Courier'h14w9'b'f"), 0);
  q.setColor(kBlack);
  auto line = [&](double x, double y, const std::string& text) {
    q.moveTo(x, y);
    q.drawText(text);
  };
  line(1, 15, "linha um      ");
  line(1, 30, std::string(80, ' '));
  line(1, 45, "OPÇÃO");
  line(1, 60, "A");
  line(1 + 4 * 9, 60, "B");  // the same row, four characters on
  ASSERT_TRUE(q.saveWindow(h, path("texto.txt")));
  EXPECT_EQ(readAll(path("texto.txt")), "linha um\n\nOP\xC7\xC3O\nA   B\n");

  // A fill over everything (the results window reused) leaves no old row behind.
  q.setColor(kWhite);
  q.floodFill(0, 0, kBlue);
  q.setColor(kBlack);
  line(1, 15, "novo");
  ASSERT_TRUE(q.saveWindow(h, path("texto.txt")));
  EXPECT_EQ(readAll(path("texto.txt")), "novo\n");

  // A line makes it a picture: text is refused with a reason and no file,
  // a picture is saved.
  q.moveTo(0, 0);
  q.lineTo(100, 100);
  QString why;
  EXPECT_FALSE(q.saveWindow(h, path("grafico.txt"), &why));
  EXPECT_TRUE(why.contains(QStringLiteral("imagem")));
  EXPECT_FALSE(QFile::exists(path("grafico.txt")));
  EXPECT_TRUE(q.saveWindow(h, path("grafico.png")));
  EXPECT_FALSE(QImage(path("grafico.png")).isNull());
}

// A window of text cells prints as text: a PDF reader finds its rows, the
// scroll-back first, each whole on one page.
TEST_F(QtFrameFiles, ATextWindowPrintsAsTextInWholeLines) {
  QtFrame q;
  std::string text;
  for (int i = 1; i <= 90; ++i) text += "linha " + std::to_string(i) + " AÇÃO\n";
  q.writeStream(kScreenWindow, text);  // 60 rows: 31 scroll off the top
  ASSERT_GT(q.scrollbackRows(kScreenWindow), 0);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path("texto.pdf"));
  q.printWindow(kScreenWindow, printer);

  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is installed by scripts/install-deps.sh";
  QProcess extract;
  extract.start(pdftotext, {QStringLiteral("-layout"), path("texto.pdf"), QStringLiteral("-")});
  ASSERT_TRUE(extract.waitForFinished(30000));
  QStringList pages = QString::fromUtf8(extract.readAllStandardOutput()).split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  EXPECT_GE(pages.size(), 2);  // 90 rows of 16 pixels run past one page of a 800-pixel width
  QStringList printed;
  for (const QString& page : pages)
    for (const QString& l : page.split(QLatin1Char('\n')))
      if (!l.trimmed().isEmpty()) printed << l.simplified();
  QStringList want;
  for (int i = 1; i <= 90; ++i) want << QStringLiteral("linha %1 AÇÃO").arg(i);
  EXPECT_EQ(printed, want);
}

// Answers the dialogs of "Gravar" as a user does: the file dialog gets the
// name typed into its name field (QFileDialog::selectFile leaves that field
// as it is once it has the keyboard, which on a quick machine it has before
// the first answer comes), or is cancelled when no name is to be typed; a
// message box is read and closed. What the file dialog offered is kept.
class SaveAnswers {
 public:
  SaveAnswers() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) return;
        filters = dialog->nameFilters();
        filters.prepend(dialog->selectedNameFilter());
        offered = name->text();
        if (typed.isEmpty()) {
          dialog->reject();
          return;
        }
        name->setText(typed);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, through the public base
      } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        boxText = box->text();
        box->accept();
      }
    });
    timer_.start();
  }
  QString typed;  // empty: cancel the dialog
  QStringList filters;
  QString offered;
  QString boxText;

 private:
  QTimer timer_;
};

// What "Gravar" offers: a window of text offers text first, a picture offers
// pictures only, and a text name typed for a picture is refused with a
// message box and no file.
TEST_F(QtFrameFiles, TheSaveDialogOffersWhatTheWindowGives) {
  QtFrame q;
  q.setTextPosition(1, 1);
  q.outText("CULTURA");
  SaveAnswers answer;

  answer.typed = path("ecra.txt");
  q.runStockAction(StockAction::Save);
  QStringList& filters = answer.filters;
  ASSERT_GE(filters.size(), 2);
  EXPECT_TRUE(filters[0].startsWith(QStringLiteral("Texto"))) << filters[0].toStdString();
  EXPECT_TRUE(filters[1].startsWith(QStringLiteral("Texto")));
  EXPECT_EQ(readAll(path("ecra.txt")), "CULTURA\n");

  q.setColor(kBlack);
  q.moveTo(0, 0);
  q.lineTo(50, 50);
  filters.clear();
  answer.typed = path("grafico.txt");
  q.runStockAction(StockAction::Save);
  ASSERT_GE(filters.size(), 2);
  EXPECT_TRUE(filters[0].startsWith(QStringLiteral("Imagem PNG")));
  for (const QString& f : filters) EXPECT_FALSE(f.startsWith(QStringLiteral("Texto")));
  EXPECT_TRUE(answer.boxText.contains(QStringLiteral("não pode ser gravada como texto"))) << answer.boxText.toStdString();
  EXPECT_FALSE(QFile::exists(path("grafico.txt")));
}

// The name "Gravar" offers is the window's whole title, each run of
// characters a file name cannot hold (a "/" above all, which the dialog
// would take for a folder) made one "-", without blanks or dots at the ends.
TEST_F(QtFrameFiles, TheSaveDialogOffersTheWholeTitleAsAFileName) {
  const struct {
    const char* title;  // Windows-1252, as the program gives it
    const char16_t* offered;
  } cases[] = {
      {"Balanco hidrico (mm/dia)", u"Balanco hidrico (mm-dia)"},
      {"Valores da precipitação (mm/dia)", u"Valores da precipitação (mm-dia)"},
      {"a\\b:c*?d\"e<f>|g", u"a-b-c-d-e-f-g"},
      {"  beja_ET0.txt.  ", u"beja_ET0.txt"},
      {" . ", u"janela"},
  };
  QtFrame q;
  SaveAnswers answer;  // cancels: nothing is typed
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const int h = q.openWindow(c.title);
    q.setActiveWindow(h);
    q.focusWindow(h);
    answer.offered.clear();
    q.runStockAction(StockAction::Save);
    EXPECT_EQ(answer.offered, QString::fromUtf16(c.offered));
    q.closeWindow(h);
  }
}

// --- Where child windows open -------------------------------------------------------

using test::areaOf;
using test::stackingOf;
using test::stackPlace;

// A report taller than the frame, and a graph asked for at a place that
// would run past the frame's edges: both open inside the frame's area and
// in front of the screen window, which keeps the keyboard; a graph drawn
// anew keeps its place.
TEST_F(QtFrameGui, NewWindowsOpenInFrontAndInsideTheFrame) {
  QtFrame q;
  q.setFrameGeometry(0, 0, 800, 600);
  q.show();
  q.tileWindows();
  QApplication::processEvents();
  const QRect area = areaOf(q);
  ASSERT_GT(area.width(), 300);

  const int report = q.openWindow("Resultados");
  q.setActiveWindow(report);
  WindowConfig tall;
  tall.pixelsX = 740;
  tall.pixelsY = 15 * 89 + 15;
  ASSERT_TRUE(q.setWindowConfig(report, tall));
  const int graph = q.openWindow("Necessidades hídricas (mm)");
  q.setWindowGeometry(graph, 290, 257, 700, 380);
  q.setActiveWindow(graph);
  WindowConfig picture;
  picture.pixelsX = 700;
  picture.pixelsY = 380;
  ASSERT_TRUE(q.setWindowConfig(graph, picture));
  q.setActiveWindow(kScreenWindow);
  q.focusWindow(kScreenWindow);
  q.arrangeAsAtWait();
  QApplication::processEvents();

  for (int w : {report, graph}) {
    SCOPED_TRACE(w);
    EXPECT_TRUE(area.contains(q.subWindow(w)->geometry())) << q.subWindow(w)->geometry().x() << ","
                                                         << q.subWindow(w)->geometry().y();
    EXPECT_GT(stackPlace(q, w), stackPlace(q, kScreenWindow));
  }
  // The report is taller than the area: it fills the area's height and
  // scrolls; the graph fits whole, moved in from the edges.
  EXPECT_GE(q.subWindow(report)->height(), area.height() - q.desk().titleHeight());
  auto* scroll = qobject_cast<QScrollArea*>(q.subWindow(report)->widget());
  ASSERT_NE(scroll, nullptr);
  EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
  EXPECT_EQ(q.mdiArea()->activeSubWindow(), q.subWindow(kScreenWindow));
  EXPECT_EQ(q.activeWindow(), kScreenWindow);

  // Drawn anew at the same size: the graph stays where it is.
  const QPoint before = q.subWindow(graph)->pos();
  q.setActiveWindow(graph);
  q.clearScreen(false);
  ASSERT_TRUE(q.setWindowConfig(graph, picture));
  q.setActiveWindow(kScreenWindow);
  q.focusWindow(kScreenWindow);
  q.arrangeAsAtWait();
  QApplication::processEvents();
  EXPECT_EQ(q.subWindow(graph)->pos(), before);
}

// The frame starts at a size that fits the screen it is on.
TEST_F(QtFrameGui, TheFrameFitsTheScreen) {
  QtFrame q;
  q.setFrameGeometry(0, 0, 800, 600);
  q.show();
  QApplication::processEvents();
  const QRect free = q.mainWindow()->screen()->availableGeometry();
  const QRect g = q.mainWindow()->frameGeometry();
  EXPECT_TRUE(free.contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height() << " in "
                                << free.x() << "," << free.y() << " " << free.width() << "x" << free.height();
  EXPECT_GE(q.mainWindow()->width(), free.width() * 9 / 10 - 1);
  EXPECT_GE(q.mainWindow()->height(), free.height() * 9 / 10 - 1);
}

// Cascade: no window covers another's title bar, the window in front is the
// last, and together they reach the area's far corner. Tile: side by side,
// nothing overlaps, the area covered.
TEST_F(QtFrameGui, CascadeAndTileKeepEveryTitleInSight) {
  QtFrame q;
  q.setFrameGeometry(0, 0, 800, 600);
  q.appendMenuItem(3, "&Janela", StockAction::None);
  q.show();
  std::vector<int> wins{kScreenWindow};
  for (const char* t : {"Resultados", "Balanco hidrico (mm)", "Necessidades hídricas (mm)", "beja_dia_ET0.txt"})
    wins.push_back(q.openWindow(t));
  q.focusWindow(wins[2]);
  q.arrangeAsAtWait();
  QApplication::processEvents();
  const QRect area = areaOf(q);

  q.runStockAction(StockAction::Cascade);
  QApplication::processEvents();
  auto subs = stackingOf(q);
  ASSERT_EQ(subs.size(), wins.size());
  EXPECT_EQ(subs.back(), q.subWindow(wins[2]));
  EXPECT_EQ(q.mdiArea()->activeSubWindow(), q.subWindow(wins[2]));
  QRect all;
  for (std::size_t k = 0; k < subs.size(); ++k) {
    const QRect g = subs[k]->geometry();
    all |= g;
    EXPECT_TRUE(area.contains(g));
    const QRect title(g.topLeft(), QSize(g.width(), 18));
    for (std::size_t j = k + 1; j < subs.size(); ++j)
      EXPECT_FALSE(subs[j]->geometry().intersects(title)) << k << " covered by " << j;
  }
  EXPECT_EQ(all, area);

  q.runStockAction(StockAction::Tile);
  QApplication::processEvents();
  subs = stackingOf(q);
  QRect tiled;
  long long covered = 0;
  for (std::size_t k = 0; k < subs.size(); ++k) {
    const QRect g = subs[k]->geometry();
    tiled |= g;
    covered += static_cast<long long>(g.width()) * g.height();
    for (std::size_t j = k + 1; j < subs.size(); ++j) EXPECT_FALSE(subs[j]->geometry().intersects(g));
  }
  EXPECT_EQ(tiled, area);
  EXPECT_EQ(covered, static_cast<long long>(area.width()) * area.height());
}

// The frame's standard dialogs speak Portuguese.
TEST_F(QtFrameGui, QtsOwnTextsArePortuguese) {
  ASSERT_TRUE(loadPortugueseTranslations()) << "qt6-translations-l10n is installed by scripts/install-deps.sh";
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
  EXPECT_TRUE(QCoreApplication::translate("QFileDialog", "Save As").endsWith(QStringLiteral(" Como"), Qt::CaseInsensitive));
}

}  // namespace
