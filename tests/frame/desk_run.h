#pragma once
// A run as the program leaves its windows, drawn through the frame's calls
// alike on the scripted and on the desktop frame: a menu in the screen
// window with its question under it, the report and the soil-water graph.

#include <string>

#include "frame/frame.h"

namespace zorval::test {

// The report, `height` pixels tall, opened the first time.
inline void drawReport(Frame& f, int& report, int height) {
  if (report < 0) report = f.openWindow("Resultados");
  f.setActiveWindow(report);
  WindowConfig tall;
  tall.pixelsX = 740;
  tall.pixelsY = height;
  f.setWindowConfig(report, tall);
}

// The soil-water graph, asked for at the area's top-left corner.
inline void drawGraph(Frame& f, int& graph) {
  if (graph < 0) graph = f.openWindow("Balanco hidrico (mm)");
  f.setWindowGeometry(graph, 0, 0, 400, 215);
  f.setActiveWindow(graph);
  WindowConfig picture;
  picture.pixelsX = 400;
  picture.pixelsY = 215;
  f.setWindowConfig(graph, picture);
}

// Drawing goes back to the screen window, and the keyboard with it, as the
// program leaves them before it waits.
inline void backToScreen(Frame& f) {
  f.setActiveWindow(kScreenWindow);
  f.focusWindow(kScreenWindow);
}

struct RunDrawing {
  int lastRow = 24;                       // the menu's rows: 2, 4, ... lastRow
  std::string line = "uma linha do menu";  // each row's text after "Opção N: "
  bool question = true;                   // "click sobre a operação a escolher" under the menu
  int questionRow = 0, questionCol = 9;   // where the question starts (row 0: the row after lastRow)
  int reportHeight = 1500;
  int reportFrom = -1;  // the pixel row the report is scrolled to (-1: left as it is)
  bool withGraph = true;
  int report = -1, graph = -1;  // the windows, once opened
};

// The menu from column 9 and its question, in the screen window cleared
// first.
inline void drawMenu(Frame& f, const RunDrawing& r) {
  f.setActiveWindow(kScreenWindow);
  f.clearScreen(false);
  for (int row = 2; row <= r.lastRow; row += 2) {
    f.setTextPosition(static_cast<int16_t>(row), 9);
    f.outText("Opção " + std::to_string(row / 2) + ": " + r.line);
  }
  if (r.question) {
    f.setTextPosition(static_cast<int16_t>(r.questionRow > 0 ? r.questionRow : r.lastRow + 1),
                      static_cast<int16_t>(r.questionCol));
    f.outText("click sobre a operação a escolher");
  }
}

// The menu, the report and the graph drawn, the keyboard back to the screen
// window, as a run does before it waits.
inline void drawRun(Frame& f, RunDrawing& r) {
  drawMenu(f, r);
  drawReport(f, r.report, r.reportHeight);
  if (r.reportFrom >= 0) f.scrollWindowTo(r.report, r.reportFrom);
  if (r.withGraph) drawGraph(f, r.graph);
  backToScreen(f);
}

}  // namespace zorval::test
