// The menu bar the program builds, the window list, and what the stock
// actions do: print, save, select, copy, paste, cascade, tile.
#include "frame/qt/qt_frame.h"

#include <QClipboard>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>

#include "frame/qt/qt_frame_private.h"

namespace zorval {

namespace {

QString shownTitle(const std::string& title) {
  std::string t = title;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return fromCp1252(t);
}

// The name "Gravar" offers for a window: its whole title, each run of
// characters that a file name cannot hold (a folder separator would cut
// "Balanco hidrico (mm/dia)" at its "/"; the rest are refused where the data
// folder may end up, on a Windows share) made one "-", and no blanks or dots
// at either end.
QString offeredFileName(const QString& title) {
  static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
  QString name;
  bool replaced = false;
  for (QChar ch : title) {
    if (kRefused.contains(ch) || ch.unicode() < 0x20 || ch.unicode() == 0x7F) {
      if (!replaced) name += QLatin1Char('-');
      replaced = true;
    } else {
      name += ch;
      replaced = false;
    }
  }
  auto strip = [](QChar ch) { return ch.isSpace() || ch == QLatin1Char('.'); };
  qsizetype first = 0, last = name.size();
  while (first < last && strip(name[first])) ++first;
  while (last > first && strip(name[last - 1])) --last;
  name = name.mid(first, last - first);
  return name.isEmpty() ? QStringLiteral("janela") : name;
}

}  // namespace

// --- Menu bar ---------------------------------------------------------------------------

void QtFrame::appendMenuItem(int number, const std::string& text, StockAction action) {
  post([=, this] {
    QString label = fromCp1252(text);
    auto it = gui_->menus.find(number);
    if (it == gui_->menus.end()) {
      auto* m = new QMenu(label, gui_->main);
      auto next = gui_->menus.upper_bound(number);
      if (next != gui_->menus.end())
        gui_->main->menuBar()->insertMenu(next->second->menuAction(), m);
      else
        gui_->main->menuBar()->addMenu(m);
      gui_->menus[number] = m;
      QObject::connect(m, &QMenu::aboutToShow, &gui_->bridge, [this, number] {
        if (number == gui_->listMenu) rebuildWindowList();
      });
      rebuildWindowList();
      return;
    }
    QMenu* m = it->second;
    // The window list stays at the end of its menu.
    for (QAction* a : gui_->listActions) delete a;
    gui_->listActions.clear();
    if (action == StockAction::Separator) {
      m->addSeparator();
    } else {
      QAction* a = m->addAction(label);
      if (action != StockAction::None)
        QObject::connect(a, &QAction::triggered, &gui_->bridge, [this, action] { runStockAction(action); });
    }
    rebuildWindowList();
  });
}

void QtFrame::setWindowListMenu(int number) {
  post([=, this] {
    gui_->listMenu = number;
    rebuildWindowList();
  });
}

// Two windows never go by one name: one whose title an open window opened
// before it has too is told apart by its number among them, " (2)" on.
QString QtFrame::namedTitle(int handle) const {
  auto it = gui_->windows.find(handle);
  if (it == gui_->windows.end()) return {};
  const QString title = shownTitle(it->second->surface.title());
  int same = 1;
  for (auto& [h, w] : gui_->windows)
    if (h < handle && shownTitle(w->surface.title()) == title) ++same;
  return same == 1 ? title : QStringLiteral("%1 (%2)").arg(title).arg(same);
}

void QtFrame::rebuildWindowList() {
  for (auto& [handle, w] : gui_->windows)
    if (w->sub && w->sub->windowTitle() != namedTitle(handle)) w->sub->setWindowTitle(namedTitle(handle));
  for (QAction* a : gui_->listActions) delete a;
  gui_->listActions.clear();
  auto it = gui_->menus.find(gui_->listMenu);
  if (it == gui_->menus.end()) return;
  QMenu* m = it->second;
  gui_->listActions.push_back(m->addSeparator());
  int n = 1;
  for (auto& [handle, w] : gui_->windows) {
    QAction* a = m->addAction(QStringLiteral("&%1 %2").arg(n++).arg(namedTitle(handle)));
    a->setCheckable(true);
    a->setChecked(gui_->mdi->activeSubWindow() == w->sub);
    int h = handle;
    QObject::connect(a, &QAction::triggered, &gui_->bridge, [this, h] {
      auto found = gui_->windows.find(h);
      if (found == gui_->windows.end()) return;
      // Shown, restored when minimised, in front, the screen window too; one
      // still being drawn is shown as it stands, with the others opened since.
      if (!found->second->revealed) {
        refreshViews();
        applyDesk(true);
      }
      userRaise(h);
      activateByProgram(found->second->sub);
      found->second->view->setFocus();
    });
    gui_->listActions.push_back(a);
  }
}

int QtFrame::currentWindow() const {
  QMdiSubWindow* sub = gui_->mdi->activeSubWindow();
  for (auto& [h, w] : gui_->windows)
    if (w->sub == sub) return h;
  return gui_->active;
}

void QtFrame::runStockAction(StockAction action) {
  int cur = currentWindow();
  Window& w = win(cur);
  switch (action) {
    case StockAction::Print: {
      QPrinter printer(QPrinter::HighResolution);
      QPrintDialog dialog(&printer, gui_->main);
      if (dialog.exec() == QDialog::Accepted) printWindow(cur, printer);
      break;
    }
    case StockAction::Save: {
      const QString text = QStringLiteral("Texto (*.txt)"), png = QStringLiteral("Imagem PNG (*.png)"),
                    bmp = QStringLiteral("Imagem BMP (*.bmp)");
      // A window of text offers text first; a picture offers only pictures.
      const bool givesText = w.surface.givesText();
      QString chosen = givesText ? text : png;
      const QString filters = givesText ? text + QStringLiteral(";;") + png + QStringLiteral(";;") + bmp
                                        : png + QStringLiteral(";;") + bmp;
      QString path = QFileDialog::getSaveFileName(gui_->main, QStringLiteral("Gravar"),
                                                  offeredFileName(shownTitle(w.surface.title())), filters, &chosen);
      if (path.isEmpty()) break;
      if (QFileInfo(path).suffix().isEmpty())
        path += chosen == png ? QStringLiteral(".png") : chosen == bmp ? QStringLiteral(".bmp") : QStringLiteral(".txt");
      QString why;
      if (!saveWindow(cur, path, &why)) QMessageBox::warning(gui_->main, QStringLiteral("Gravar"), why);
      break;
    }
    case StockAction::Exit:
      closeFrame();
      break;
    case StockAction::SelectText:
      w.view->startSelection(qt::SurfaceView::Select::Text);
      break;
    case StockAction::SelectGraphics:
      w.view->startSelection(qt::SurfaceView::Select::Graphics);
      break;
    case StockAction::SelectAll:
      w.view->selectAll();
      break;
    case StockAction::Copy: {
      if (!w.view->hasSelection()) break;
      auto* data = new QMimeData;
      const auto kind = w.view->selectionKind();
      const bool whole = w.view->wholeSelected();
      // Text from a window of text; the picture of the whole window, or of
      // what the user selected as graphics.
      if (w.surface.givesText() && (whole || kind == qt::SurfaceView::Select::Text))
        data->setText(w.view->selectedText());
      if (whole || kind == qt::SurfaceView::Select::Graphics) data->setImageData(w.view->selectedImage());
      QGuiApplication::clipboard()->setMimeData(data);
      break;
    }
    case StockAction::Paste: {
      bool reading;
      {
        std::lock_guard lk(mu_);
        reading = waiting_ == Waiting::Line && !inputReady_;
      }
      if (reading) typeText(QGuiApplication::clipboard()->text());
      break;
    }
    case StockAction::Cascade:
      cascadeNow();
      afterUserArranged(WaitArrangement::Again);
      break;
    case StockAction::Tile:
      tileNow();
      afterUserArranged(WaitArrangement::Again);
      break;
    case StockAction::WindowList: {
      QMenu list;
      for (auto& [h, x] : gui_->windows) {
        if (!x->revealed) continue;
        QMdiSubWindow* sub = x->sub;
        const int handle = h;
        list.addAction(namedTitle(handle), [this, sub, handle] {
          userRaise(handle);
          activateByProgram(sub);
        });
      }
      list.exec(QCursor::pos());
      break;
    }
    case StockAction::None:
    case StockAction::Separator:
      break;
  }
}

// Any window saves as a picture; a window of text (text cells, or graphics
// text such as the results report) also as Windows-1252 text, one line per
// row. Text asked of a picture is refused: an empty file would pass for a
// saved one.
bool QtFrame::saveWindow(int w, const QString& path, QString* why) const {
  Window& x = win(w);
  auto fail = [&](const QString& message) {
    if (why) *why = message;
    return false;
  };
  const QString cannot = QStringLiteral("Não foi possível gravar %1").arg(path);
  QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("png") || suffix == QLatin1String("bmp")) {
    if (x.view->contentImage().save(path, suffix == QLatin1String("png") ? "PNG" : "BMP")) return true;
    return fail(cannot);
  }
  if (!x.surface.givesText())
    return fail(QStringLiteral("Esta janela tem gráficos e não pode ser gravada como texto.\n"
                               "Grave-a como imagem (.png ou .bmp)."));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail(cannot);
  for (const std::string& line : x.surface.textLines()) {
    file.write(line.data(), static_cast<qint64>(line.size()));
    file.write("\n", 1);
  }
  if (!file.commit()) return fail(cannot);
  return true;
}

namespace {

// A line of a printed page: its top and height in window pixels, and its
// texts, each at its own place, font and colour.
struct PrintRun {
  int x = 0;
  QString text;
  QFont font;
  QColor color;
};
struct PrintLine {
  int top = 0, height = 0;
  std::vector<PrintRun> runs;
};

// The lines of a window of text: rows of graphics text, or rows of cells
// (the scroll-back first) down to the last one that shows something.
std::vector<PrintLine> printLines(const qt::Surface& surface) {
  std::vector<PrintLine> lines;
  if (!surface.graphicsTexts().empty()) {
    std::vector<qt::GraphicsTextRow> rows = surface.graphicsTextRows();
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.top < b.top; });
    const int offset = static_cast<int>(surface.scrollback().size()) * kCellHeight;
    for (const auto& row : rows) {
      PrintLine line{row.top + offset, row.bottom - row.top + 1, {}};
      line.runs.push_back({row.left, fromCp1252(row.text), row.font, qt::toQColor(row.color)});
      lines.push_back(std::move(line));
    }
    return lines;
  }
  // Each run of one colour starts at its own cell.
  const QFont font = qt::cellFont();
  auto addRow = [&](int top, auto cellAt, int cols) {
    PrintLine line{top, kCellHeight, {}};
    int c = 1;
    while (c <= cols) {
      const qt::TextCell& first = cellAt(c);
      int end = c;
      std::string bytes;
      while (end <= cols && cellAt(end).fg == first.fg) bytes += cellAt(end++).ch;
      while (!bytes.empty() && bytes.back() == ' ') bytes.pop_back();
      std::size_t lead = bytes.find_first_not_of(' ');
      if (lead != std::string::npos)
        line.runs.push_back({(c - 1 + static_cast<int>(lead)) * kCellWidth, fromCp1252(bytes.substr(lead)), font,
                             qt::toQColor(first.fg)});
      c = end;
    }
    lines.push_back(std::move(line));
  };
  const auto& sb = surface.scrollback();
  for (std::size_t k = 0; k < sb.size(); ++k)
    addRow(static_cast<int>(k) * kCellHeight, [&](int c) -> const qt::TextCell& { return sb[k][c - 1]; },
           static_cast<int>(sb[k].size()));
  const int sbHeight = static_cast<int>(sb.size()) * kCellHeight;
  for (int r = 1; r <= surface.rows(); ++r)
    addRow(sbHeight + (r - 1) * kCellHeight, [&](int c) -> const qt::TextCell& { return surface.cell(r, c); },
           surface.cols());
  while (!lines.empty() && lines.back().runs.empty()) lines.pop_back();
  return lines;
}

}  // namespace

// The window fills the page width. A window of text is printed as text, a
// page holding whole lines only; a picture goes on as many pages as it needs.
void QtFrame::printWindow(int w, QPrinter& printer) const {
  Window& x = win(w);
  QImage img = x.view->contentImage();
  QPainter painter(&printer);
  QRect page = painter.viewport();
  double scale = static_cast<double>(page.width()) / img.width();
  if (!x.surface.givesText()) {
    int slice = std::max(1, static_cast<int>(page.height() / scale));
    for (int y = 0; y < img.height(); y += slice) {
      if (y > 0) printer.newPage();
      int h = std::min(slice, img.height() - y);
      painter.drawImage(QRectF(0, 0, img.width() * scale, h * scale), img, QRectF(0, y, img.width(), h));
    }
    return;
  }
  const double pageHeight = page.height() / scale;  // in window pixels
  painter.scale(scale, scale);
  int pageTop = 0;
  for (const PrintLine& line : printLines(x.surface)) {
    if (line.top + line.height - pageTop > pageHeight && line.top > pageTop) {
      printer.newPage();
      pageTop = line.top;
    }
    for (const PrintRun& run : line.runs) {
      painter.setFont(run.font);
      painter.setPen(run.color);
      painter.drawText(QPointF(run.x, line.top - pageTop + QFontMetricsF(run.font).ascent()), run.text);
    }
  }
}

}  // namespace zorval
