// The frame window and its life: built, shown, closed, the logic's end
// asked about and shown; the start that runs the logic on its own thread;
// the calls carried to the GUI thread; what the tests read of the windows.
#include "frame/qt/qt_frame.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTranslator>
#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "frame/qt/qt_frame_private.h"

namespace zorval {

namespace {

std::string rtrim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

// --- Carrying calls to the GUI thread -------------------------------------------

void QtFrame::frameGone() const { throw FrameClosed(); }

void QtFrame::takePostError() const {
  if (!postError_) return;
  std::exception_ptr e = postError_;
  postError_ = nullptr;
  std::rethrow_exception(e);
}

// --- Frame window ------------------------------------------------------------------

QtFrame::QtFrame() : gui_(std::make_unique<Gui>()), guiThread_(QThread::currentThread()) {
  gui_->mainOwner = std::make_unique<MainWindow>();
  gui_->main = gui_->mainOwner.get();
  gui_->main->setWindowTitle(QStringLiteral("ZORVAL"));
  gui_->repaint.setSingleShot(true);
  gui_->repaint.setInterval(15);
  QObject::connect(&gui_->repaint, &QTimer::timeout, &gui_->bridge, [this] { refreshLive(); });
  gui_->main->closing = [this] {
    shutdown();
    QCoreApplication::quit();
  };
  gui_->main->key = [this](QKeyEvent* e) { deliverKey(e); };
  gui_->mdi = new QMdiArea;
  gui_->mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  gui_->mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  gui_->main->setCentralWidget(gui_->mdi);
  gui_->main->resize(800, 600);
  // A window given the focus does not make the others maximised.
  gui_->mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  gui_->desk = std::make_unique<Desk>(Box{0, 0, room().width(), room().height()}, titleStep());
  followUserActs();
  followPressesBeside();
  addWindow(kScreenWindow, "");
  followActivation();
}

// A press on a sub-window brings it forward; its drag or resize, its new
// state and the area's new size are taken into the desk.
void QtFrame::followUserActs() {
  gui_->acts.pressed = [this](QMdiSubWindow* sub) { userRaise(handleOf(sub)); };
  // The area raises the window it activates, also when the activation
  // comes late (the window manager gives the frame the keyboard back after
  // the end's box or a wait's arrangement): the desk's order is put back at
  // once, the end's and the wait's arrangement standing; the user's own
  // raises are the desk's already (a press, the window list, the keyboard).
  gui_->acts.raised = [this](QMdiSubWindow*) { orderAsDesk(); };
  // The user's drag or resize is the desk's at once: the window is no longer
  // one sent behind for want of room, and its title is the user's doing.
  gui_->acts.moved = [this](QMdiSubWindow* sub) {
    if (gui_->ordering || gui_->programActivating) return;
    const int h = handleOf(sub);
    auto it = gui_->windows.find(h);
    if (it == gui_->windows.end() || !it->second->revealed || sub->isMinimized() || !gui_->desk->has(h)) return;
    readDesk();
  };
  // The user minimised, maximised or restored a window (the frame's own
  // changes are told apart): the keyboard leaves a window minimised for the
  // screen window, and a window maximised keeps its place in the desk's
  // order (the splash waited in stays in front of it).
  gui_->acts.stateChanged = [this](QMdiSubWindow* sub) {
    const int h = handleOf(sub);
    if (gui_->ordering || h < 0) return;
    gui_->windows.at(h)->stateChanging = true;
    // Once the sub-window has acted on its new state: it raises itself.
    QTimer::singleShot(0, &gui_->bridge, [this, h] {
      auto it = gui_->windows.find(h);
      if (it == gui_->windows.end()) return;
      if (gui_->ordering) {
        it->second->stateChanging = false;
        return;
      }
      readDesk();
      it->second->stateChanging = false;
      applyDesk(false);
    });
  };
  gui_->acts.resized = [this] {
    // The frame took a new size: every window inside it, every title in
    // sight, once the area has settled. Meanwhile the area makes a
    // maximised window normal and maximised again at the new size, which is
    // not the user's.
    lineUpMinimised();
    gui_->areaResizing = true;
    QTimer::singleShot(0, &gui_->bridge, [this] {
      gui_->areaResizing = false;
      if (gui_->ordering) return;
      // Also at the size the desk has already (the area given back its size
      // within one turn, the later of two new sizes told at once): the desk
      // alone says what the wait then needs, as it says it to the scripted
      // frame.
      const Box area{0, 0, room().width(), room().height()};
      readDesk();
      const std::optional<WaitArrangement> why = gui_->desk->takeArea(area);
      applyDesk(false);
      if (why) afterUserArranged(*why);
    });
  };
  gui_->mdi->viewport()->installEventFilter(&gui_->acts);
}

// The row of minimised windows along the area's bottom edge, from its left,
// in the order they were opened, as the area lines them up itself: at once,
// where the area, while a window is maximised, waits a fifth of a second
// after the last of its new sizes. Meanwhile a row left below a frame made
// lower would give the area scroll bars, and every window a place in an
// area a scroll bar narrower, for that fifth of a second.
void QtFrame::lineUpMinimised() {
  std::vector<QMdiSubWindow*> icons;
  for (QMdiSubWindow* sub : gui_->mdi->subWindowList(QMdiArea::CreationOrder))
    if (sub->isMinimized() && sub->isVisible()) icons.push_back(sub);
  if (icons.empty()) return;
  const QRect domain = gui_->mdi->viewport()->rect();
  const int width = std::max(icons.front()->width(), 1), height = icons.front()->height();
  const int columns = std::max(domain.width() / width, 1);
  for (std::size_t k = 0; k < icons.size(); ++k) {
    const int col = static_cast<int>(k) % columns, row = static_cast<int>(k) / columns;
    const QRect at(col * width, domain.height() - height * (row + 1), icons[k]->width(), icons[k]->height());
    if (icons[k]->geometry() != at) icons[k]->setGeometry(at);
  }
}

// A press in the part of a view the drawing does not fill is a press in the
// window: it comes forward, and a left press answers a click waited on.
void QtFrame::followPressesBeside() {
  gui_->beside.pressed = [this](QWidget* viewport, QMouseEvent* e) {
    for (auto& [h, w] : gui_->windows) {
      if (w->scroll->viewport() != viewport) continue;
      const int handle = h;
      userRaise(handle);
      // Where the press lies from the drawing area's top-left corner: past
      // its last column or row, or in the rows scrolled off its top.
      const QPoint at = w->view->mapFrom(viewport, e->position().toPoint());
      if (e->button() == Qt::LeftButton)
        deliverClick(handle, QPoint(at.x(), at.y() - w->view->scrollbackHeight()), e->modifiers());
      return;
    }
  };
}

void QtFrame::followActivation() {
  QObject::connect(gui_->mdi, &QMdiArea::subWindowActivated, &gui_->bridge, [this](QMdiSubWindow* sub) {
    // The area raises the window it activates and may reorder the others:
    // the desk's order stands. A child the user activates (from the
    // keyboard) comes to the front; the screen window comes forward only by
    // the user's press or its entry in the window list.
    if (sub && !gui_->ordering && !gui_->programActivating) {
      const int h = handleOf(sub);
      readDesk();
      // The area activates a window it minimises: that is the user's
      // minimising (the keyboard goes to the screen window), not a raise.
      if (h != kScreenWindow && h >= 0 && !sub->isMinimized())
        gui_->desk->userRaise(h);
      else if (h == kScreenWindow)
        gui_->desk->userActivate(h);
      // The user's raise of a child shown at once.
      orderAsDesk();
      QTimer::singleShot(0, &gui_->bridge, [this] {
        readDesk();
        applyDesk(false);
      });
    }
    if (gui_->menus.count(gui_->listMenu)) rebuildWindowList();
  });
}

QtFrame::~QtFrame() {
  shutdown();
  gui_->programActivating = true;
  gui_->ordering = true;
  // Sub-windows go before the surfaces their views paint.
  for (auto& [h, w] : gui_->windows) {
    for (QScrollBar* bar : {w->scroll->verticalScrollBar(), w->scroll->horizontalScrollBar()})
      bar->disconnect(&gui_->bridge);
    gui_->mdi->removeSubWindow(w->sub);
    delete w->sub;
    w->sub = nullptr;
  }
  gui_->mainOwner.reset();
}

void QtFrame::show() {
  gui_->main->show();
  readDesk();
  gui_->desk->setArea(Box{0, 0, room().width(), room().height()});
  applyDesk(false);
  focusWindow(kScreenWindow);
}

void QtFrame::closeFrame() { gui_->main->close(); }

void QtFrame::shutdown() {
  {
    std::lock_guard lk(mu_);
    closed_ = true;
    waiting_ = Waiting::Nothing;
  }
  cv_.notify_all();
}

bool QtFrame::isClosed() const {
  std::lock_guard lk(mu_);
  return closed_;
}

QtFrame::Waiting QtFrame::waitingFor() const {
  std::lock_guard lk(mu_);
  return inputReady_ ? Waiting::Nothing : waiting_;
}

QMainWindow* QtFrame::mainWindow() const { return gui_->main; }
QMdiArea* QtFrame::mdiArea() const { return gui_->mdi; }
QMdiSubWindow* QtFrame::subWindow(int w) const { return win(w).sub; }
qt::SurfaceView* QtFrame::view(int w) const { return win(w).view; }
const QImage& QtFrame::windowImage(int w) const { return win(w).surface.image(); }
std::string QtFrame::rowText(int w, int row) const { return rtrim(win(w).surface.rowText(row)); }
Rgb QtFrame::textColorAt(int w, int row, int col) const { return win(w).surface.cell(row, col).fg; }
Rgb QtFrame::backgroundAt(int w, int row, int col) const { return win(w).surface.cell(row, col).bg; }
int QtFrame::scrollbackRows(int w) const { return static_cast<int>(win(w).surface.scrollback().size()); }

std::vector<std::string> QtFrame::menuTitles() const {
  std::vector<std::string> titles;
  for (QAction* a : gui_->main->menuBar()->actions()) titles.push_back(toCp1252(a->text()));
  return titles;
}

QMenu* QtFrame::menu(int number) const {
  auto it = gui_->menus.find(number);
  return it == gui_->menus.end() ? nullptr : it->second;
}

QtFrame::Window& QtFrame::win(int w) const {
  auto it = gui_->windows.find(w);
  if (it == gui_->windows.end()) throw std::logic_error("window " + std::to_string(w) + " is not open");
  return *it->second;
}

QtFrame::Window& QtFrame::active() const { return win(gui_->active); }

void QtFrame::changed(Window& w) const {
  w.dirty = true;
  if (!gui_->repaint.isActive()) gui_->repaint.start();
}

void QtFrame::refreshViews() const {
  gui_->repaint.stop();
  for (auto& [h, w] : gui_->windows) {
    if (!w->dirty) continue;
    w->dirty = false;
    w->view->refresh();
  }
}

// While the program draws: a window it has opened or is drawing anew is
// shown once it is whole, when the program next waits; the others (the
// screen window's messages) as they come.
void QtFrame::refreshLive() const {
  for (auto& [h, w] : gui_->windows) {
    if (!w->dirty || !w->revealed || gui_->desk->drawnAnew(h)) continue;
    w->dirty = false;
    w->view->refresh();
  }
}

// The place asked is taken from the top-left corner of the screen's free
// area, and the size is most of that area, whatever size is asked: a fixed
// 800 x 600 frame on a large screen cuts the windows it holds (a report is
// 740 pixels wide, the screen window 800), and a larger one on a small
// screen runs past its edges. A tenth of each side is left for the window's
// own borders and title.
void QtFrame::setFrameGeometry(int x, int y, int width, int height) {
  post([=, this] {
    QScreen* screen = gui_->main->screen() ? gui_->main->screen() : QGuiApplication::primaryScreen();
    QRect free = screen ? screen->availableGeometry() : QRect();
    if (free.width() < 200 || free.height() < 200) {
      gui_->main->move(x, y);
      gui_->main->resize(width, height);
      return;
    }
    const QSize size(free.width() * 9 / 10, free.height() * 9 / 10);
    gui_->main->move(free.topLeft() + QPoint(std::clamp(x, 0, free.width() - size.width()),
                                             std::clamp(y, 0, free.height() - size.height())));
    gui_->main->resize(size);
  });
}

// --- End of the logic ----------------------------------------------------------------------------

bool QtFrame::askClose(int exitCode) { return askCloseBox(exitCode, ""); }

bool QtFrame::askCloseAfterFailure(int exitCode, const std::string& what) {
  return askCloseBox(exitCode, what.empty() ? std::string("?") : what);
}

bool QtFrame::askCloseBox(int exitCode, const std::string& what) {
  if (isClosed()) return true;
  return onGui(
      [&] {
        QString text = what.empty()
                           ? QStringLiteral("O programa terminou com o código de saída %1.\n\nFechar a janela?").arg(exitCode)
                           : QStringLiteral("O programa terminou com um erro:\n%1\n\nCódigo de saída %2. Fechar a janela?")
                                 .arg(fromCp1252(what))
                                 .arg(exitCode);
        refreshViews();
        QMessageBox box(QMessageBox::Question, QStringLiteral("ZORVAL"), text, QMessageBox::Yes | QMessageBox::No,
                        gui_->main);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Sim"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&Não"));
        box.setDefaultButton(QMessageBox::No);
        const bool close = box.exec() == QMessageBox::Yes;
        // Kept open for reading: the screen's last menu no longer answers,
        // and the window says so.
        if (!close) showEnded();
        return close;
      },
      false);
}

void QtFrame::showEnded() {
  gui_->main->setWindowTitle(QStringLiteral("ZORVAL - programa terminado"));
  // A label of the status line, not a message of it: a message is wiped by
  // the first menu item the pointer passes over.
  auto* ended = new QLabel(
      QStringLiteral("O programa terminou. As janelas ficam abertas para consulta: use a barra de menus "
                     "(Imprimir, Gravar, Copiar, Janela) ou feche a janela."));
  QStatusBar* bar = gui_->main->statusBar();
  bar->addPermanentWidget(ended, 1);
  // The status line takes room from the area: shown now, not when the event
  // loop gets to it, so that the layout gives the area its new size before
  // the windows are fitted into it; a window left as large as the old area
  // would hide its title bar's buttons behind the area's scroll bars.
  bar->show();
  if (QLayout* layout = gui_->main->layout()) layout->activate();
  gui_->areaResizing = false;
  for (auto& [h, w] : gui_->windows) w->view->setCursorVisible(false);
  // Every window whole inside the area and every title in sight; a
  // minimised one stays so.
  refreshViews();
  readDesk();
  gui_->desk->programEnded(Box{0, 0, room().width(), room().height()});
  applyDesk(true);
}

// --- Start -----------------------------------------------------------------------------------------

bool loadPortugueseTranslations() {
  static bool loaded = false;
  if (loaded) return true;
  auto* app = QCoreApplication::instance();
  if (!app) return false;
  const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // The European Portuguese catalogue speaks as the program does ("Ficheiro",
  // "Guardar"); the Brazilian one, installed first and so asked last, gives
  // the texts the other lacks.
  for (const char* name : {"qtbase_pt_BR", "qt_pt_PT"}) {
    auto* t = new QTranslator(app);
    if (t->load(QString::fromLatin1(name), dir) && QCoreApplication::installTranslator(t))
      loaded = true;
    else
      delete t;
  }
  return loaded;
}

int runQtFrame(int argc, char** argv, const std::function<bool(Frame&)>& startupHook,
               const std::function<void(Frame&)>& logic, const std::function<void(QtFrame&)>& shown) {
  std::unique_ptr<QApplication> app;
  if (!QApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
  loadPortugueseTranslations();
  QtFrame frame;
  // A hook that declines leaves the frame with what it has set so far.
  if (startupHook) startupHook(frame);
  frame.show();

  std::atomic<int> exitCode{0};
  std::thread logicThread([&] {
    int code = 0;
    std::string failure;
    try {
      logic(frame);
    } catch (const FrameClosed&) {
      code = 0;
    } catch (const ProgramStop&) {
      // An orderly stop ends with 0, whatever step ended the run: the
      // message that explains it has been shown, and paused, before.
      code = 0;
    } catch (const std::exception& e) {
      code = 1;
      failure = e.what();
    } catch (...) {
      code = 1;
      failure = "?";
    }
    exitCode = code;
    bool close = failure.empty() ? frame.askClose(code) : frame.askCloseAfterFailure(code, failure);
    if (close) {
      QMetaObject::invokeMethod(frame.mainWindow(), [&frame] { frame.closeFrame(); }, Qt::QueuedConnection);
    }
  });
  if (shown) QTimer::singleShot(0, frame.mainWindow(), [&] { shown(frame); });
  QApplication::exec();
  frame.shutdown();
  logicThread.join();
  return exitCode;
}

}  // namespace zorval
