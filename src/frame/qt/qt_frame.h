#pragma once
// The frame on a desktop: one QMainWindow with a QMdiArea, the standard
// screen window and every child window opened on "user" as MDI sub-windows.
//
// The program's logic runs on a thread of its own (see runQtFrame). Every
// Frame call made from that thread is carried to the GUI thread and waits
// there for its result; a click wait or a line read blocks the logic thread
// until the GUI thread delivers a left press in the active window or an
// Enter. Calls made on the GUI thread itself (the start-up hook, tests) run
// at once. Once the frame window is closed, waits and further calls end the
// logic with FrameClosed.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtCore/qnamespace.h>
#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "frame/desk.h"
#include "frame/frame.h"
#include "frame/program_stop.h"

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QAction;
class QObject;
class QImage;
class QKeyEvent;
class QPrinter;
class QString;
class QThread;

namespace zorval::qt {
class Surface;
class SurfaceView;
}  // namespace zorval::qt

namespace zorval {

// The user closed the frame window while the logic was still running.
class FrameClosed : public ProgramStop {
 public:
  FrameClosed() : ProgramStop(0) {}
};

class QtFrame : public Frame {
 public:
  // Needs a QApplication; builds the frame window without showing it.
  QtFrame();
  ~QtFrame() override;
  QtFrame(const QtFrame&) = delete;
  QtFrame& operator=(const QtFrame&) = delete;

  // Shows the frame window (GUI thread).
  void show();
  // Closes the frame window and releases a waiting logic (GUI thread).
  void closeFrame();
  // Releases the logic thread for good: its waits and calls end with
  // FrameClosed (GUI thread; also called when the frame window closes).
  void shutdown();
  bool isClosed() const;

  // --- For the tests and the smoke run (GUI thread) ----------------------------
  enum class Waiting { Nothing, Click, Line };
  Waiting waitingFor() const;  // any thread
  QMainWindow* mainWindow() const;
  QMdiArea* mdiArea() const;
  QMdiSubWindow* subWindow(int win) const;
  qt::SurfaceView* view(int win) const;
  // The drawing area of a window, text cells included.
  const QImage& windowImage(int win) const;
  std::string rowText(int win, int row) const;  // trailing blanks removed
  Rgb textColorAt(int win, int row, int col) const;
  Rgb backgroundAt(int win, int row, int col) const;
  int scrollbackRows(int win) const;
  // The menu titles and the items of one menu, as shown ("&Ficheiro").
  std::vector<std::string> menuTitles() const;  // Windows-1252
  QMenu* menu(int number) const;
  // What the stock actions do, on a given window. A save that fails or is
  // refused says why in `why`.
  bool saveWindow(int win, const QString& path, QString* why = nullptr) const;
  void printWindow(int win, QPrinter& printer) const;
  // The window the stock actions act on: the sub-window the user last
  // activated, else the program's active window.
  int currentWindow() const;
  void runStockAction(StockAction action);
  // What a wait does to the windows, without waiting: the text of the
  // active window kept clear, the windows opened since placed and shown;
  // `why`: a new wait, or the same wait again as after the user's cascade
  // or tile or at a new frame size.
  void arrangeAsAtWait(WaitArrangement why = WaitArrangement::NewWait);
  // While `held`, the wait arrangeAsAtWait arranged last stands as the
  // program's wait in progress (a test that plays the program's waits): the
  // user's cascade and tile and a new frame size arrange it again as they
  // arrange the program's own, until the program ends.
  void holdAsAtWait(bool held);
  // The desk's rules as they stand (where the windows are to lie).
  const Desk& desk() const;

  // --- Frame -----------------------------------------------------------------
  void setFrameGeometry(int x, int y, int width, int height) override;
  void appendMenuItem(int menu, const std::string& text, StockAction action) override;
  void setWindowListMenu(int menu) override;

  int openWindow(const std::string& title) override;
  void closeWindow(int win) override;
  bool isWindowOpen(int win) const override;
  void setActiveWindow(int win) override;
  int activeWindow() const override;
  void focusWindow(int win) override;
  void setWindowGeometry(int win, int x, int y, int width, int height) override;
  bool setWindowConfig(int win, WindowConfig& cfg) override;
  WindowConfig windowConfig(int win) const override;
  void tileWindows() override;
  void cascadeWindows() override;
  void scrollWindowTo(int win, int y) override;

  void setTextPosition(int16_t row, int16_t col) override;
  TextPos textPosition() const override;
  void outText(const std::string& text) override;
  Rgb setTextColor(Rgb color) override;
  Rgb setBackgroundColor(Rgb color) override;
  void clearScreen(bool textAreaOnly) override;
  void setTextArea(int16_t r1, int16_t c1, int16_t r2, int16_t c2) override;
  bool showCursor(bool on) override;

  void writeStream(int win, const std::string& text) override;
  std::string readLine(int win) override;

  int initFonts() override;
  int selectFont(const std::string& options) override;
  FontInfo fontInfo() const override;
  int textWidth(const std::string& text) const override;

  void setWindowCoords(bool yUp, double x1, double y1, double x2, double y2) override;
  Rgb setColor(Rgb color) override;
  void moveTo(double x, double y) override;
  void lineTo(double x, double y) override;
  void rectangle(bool filled, double x1, double y1, double x2, double y2) override;
  void ellipse(bool filled, double x1, double y1, double x2, double y2) override;
  void floodFill(double x, double y, Rgb border) override;
  void drawText(const std::string& text) override;
  void remapPalette(const std::vector<Rgb>& colors) override;

  bool askClose(int exitCode) override;
  // As askClose, after the logic failed with an error it did not handle.
  bool askCloseAfterFailure(int exitCode, const std::string& what);

 protected:
  ClickEvent waitClick(const ClickChoices& choices) override;

 private:
  struct Window;
  struct Gui;

  // Runs `f` on the GUI thread and returns its result. `mayThrow` false makes
  // a call after the frame closed a quiet no-op (closing units on the way out).
  template <class F>
  auto onGui(F f, bool mayThrow = true) const -> decltype(f());
  template <class F>
  void post(F f, bool mayThrow = true);
  [[noreturn]] void frameGone() const;
  void takePostError() const;  // under mu_

  Window& win(int w) const;
  Window& active() const;
  void changed(Window& w) const;  // repaint soon after a change
  void refreshViews() const;      // repaint what changed now
  void deliverClick(int win, QPoint pos, Qt::KeyboardModifiers mods);
  void deliverKey(QKeyEvent* event);
  void typeText(const QString& text);
  void endLine();
  void rebuildWindowList();
  // The title a window shows and is listed by.
  QString namedTitle(int handle) const;
  void addWindow(int handle, const std::string& title);
  bool askCloseBox(int exitCode, const std::string& what);
  QSize room() const;
  QSize outerSize(const Window& w, QSize inner) const;
  // A sub-window's title bar and borders, across and down, in its normal
  // state.
  QSize chrome(const Window& w) const;
  // The screen window's widths for its text and its question (see
  // ScreenTextWidths).
  ScreenTextWidths screenTextWidths() const;
  int titleStep() const;
  int handleOf(const QMdiSubWindow* sub) const;
  // The desk's rules (frame/desk.h) place the windows: readDesk takes where
  // the user left them into the desk, applyDesk puts them where the desk has
  // them, in its order; `reveal` shows the windows opened since, placed.
  void readDesk();
  void applyDesk(bool reveal);
  // The same without the keyboard.
  void placeAsDesk(bool reveal);
  // The sub-windows in the desk's order, nothing else.
  void orderAsDesk();
  void raiseInDeskOrder();
  // The keyboard to the window the desk has it in, when that one shows.
  void giveKeyboard();
  // The user brings a window forward: its title, its content, its entry in
  // the window list.
  void userRaise(int handle);
  // Activation by the program, told apart from the user's.
  void activateByProgram(QMdiSubWindow* sub);
  // What the program waits on: a line typed in a window, or a click in it
  // with what the click can choose.
  struct WaitOn {
    int win = -1;  // -1: the program does not wait
    bool reading = false;
    ClickChoices choices;
  };
  // `why`: a new wait, or the same wait arranged anew after the user's
  // cascade or tile or at a new frame size.
  void arrangeForWait(const WaitOn& on, WaitArrangement why = WaitArrangement::NewWait);
  // Shows a window from the row the desk has for it, now and once laid out.
  void applyScroll(int handle);
  // The same now, as far as the view reaches.
  void scrollAsDesk(int handle);
  // Scrolls the screen window to the text it waits on and returns where that
  // text shows, in the area's pixels.
  Box waitedText(const WaitOn& on);
  // While the program waits, its wait arranged anew after the user's
  // cascade or tile (`Again`) or at a new frame size (`AtNewSize`).
  void afterUserArranged(WaitArrangement why);
  void cascadeNow();
  void tileNow();
  void refreshLive() const;
  void showEnded();
  // What the frame does when the user acts on the windows: the parts of the
  // constructor that tell it.
  void followUserActs();
  void followPressesBeside();
  void followActivation();
  // The minimised windows lined up inside the area's new size.
  void lineUpMinimised();

  std::unique_ptr<Gui> gui_;
  QThread* guiThread_ = nullptr;

  // Shared with the logic thread, under mu_.
  mutable std::mutex mu_;
  mutable std::condition_variable cv_;
  bool closed_ = false;
  Waiting waiting_ = Waiting::Nothing;
  bool inputReady_ = false;
  ClickEvent click_;
  std::string line_;
  int posted_ = 0;  // calls posted and not yet run
  static constexpr int kMaxPosted = 4096;
  mutable std::exception_ptr postError_;
};

// Loads Qt's own Portuguese texts, so that the standard dialogs (files,
// printing) speak the program's language; false when none is installed.
bool loadPortugueseTranslations();

// Starts the frame: creates the QApplication (unless one exists), calls the
// start-up hook on the GUI thread before the window is shown (it places the
// frame and builds the menu bar), shows the window, runs `logic` on its own
// thread and the event loop on this one. When the logic ends (a ProgramStop
// gives the exit code, other errors code 1) a yes/no box shows the code and
// asks whether to close the window (default no). `shown`, when given, runs on
// the GUI thread once the event loop has started (tests drive the frame from
// there). Returns the logic's exit code once the frame window is closed.
int runQtFrame(int argc, char** argv, const std::function<bool(Frame&)>& startupHook,
               const std::function<void(Frame&)>& logic,
               const std::function<void(QtFrame&)>& shown = {});

}  // namespace zorval
