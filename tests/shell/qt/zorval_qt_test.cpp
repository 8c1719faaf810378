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
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "frame/qt/qt_frame.h"
#include "frame/qt/surface_view.h"
#include "shell/main_program.h"
#include "shell/startup.h"
#include "temp_folder.h"

using namespace zorval;

namespace {

constexpr int kWaitMs = 15000;

void ensureQtApp() {
  if (QApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "test_shell_qt";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives until the process ends, as an application does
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.waitingFor() == QtFrame::Waiting::Click; }, kWaitMs));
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
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return q.waitingFor() == QtFrame::Waiting::Click && q.rowText(kScreenWindow, 22).find("FIM") != std::string::npos;
        },
        kWaitMs));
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return q.isClosed(); }, kWaitMs));
    if (!q.isClosed()) q.closeFrame();
  };
  int code = runQtFrame(0, nullptr, INITIALSETTINGS, runZorval, checks);
  EXPECT_EQ(code, 0);
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->text().contains(QLatin1String("0")));
}

}  // namespace
