/*
 * Turns a text script into a queue of events and runs a logic function against a frame fed with
 * them. The whole script is parsed before an event is pushed, so a syntax error on the last line
 * still keeps the logic from starting. Exceptions from the run become exit statuses, and the
 * frame's dump is written after them.
 */
#include "frame/script/script_runner.h"

#include <cstdlib>
#include <sstream>

#include "frame/encoding.h"
#include "frame/program_stop.h"

namespace zorval {

namespace {
std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

bool quoted(const std::string& s, std::string& inner) {
  // The size test rejects a lone quote, which would otherwise match as both front and back.
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') return false;
  inner = s.substr(1, s.size() - 2);
  return true;
}

bool twoInts(const std::string& s, int& a, int& b) {
  std::istringstream in(s);
  std::string extra;
  // A third token fails the match: "3 4" gives 3 and 4, while "3 4 5" and "3 4x" are refused.
  return static_cast<bool>(in >> a >> b) && !(in >> extra);
}
}  // namespace

std::vector<ScriptEvent> parseScript(const std::string& utf8) {
  std::vector<ScriptEvent> events;
  std::istringstream in(utf8);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    // Counted before blanks and comments are skipped, so error messages give the line's place in
    // the script.
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    // Only a space ends the verb; a tab after it stays in the verb, which then matches no branch.
    auto sp = line.find(' ');
    std::string verb = line.substr(0, sp);
    std::string rest = sp == std::string::npos ? "" : trim(line.substr(sp + 1));
    auto bad = [&](const std::string& why) {
      return ScriptSyntaxError("script line " + std::to_string(lineNo) + ": " + why + ": " + raw);
    };
    ScriptEvent e{ScriptEvent::Dump, 0, 0, {}};
    std::string inner;
    if (verb == "click") {
      if (quoted(rest, inner))
        e = {ScriptEvent::ClickText, 0, 0, utf8ToCp1252(inner)};
      else if (twoInts(rest, e.a, e.b))
        e.kind = ScriptEvent::ClickCell;
      else
        throw bad("click takes ROW COL or \"TEXT\"");
    } else if (verb == "clickpx") {
      if (!twoInts(rest, e.a, e.b)) throw bad("clickpx takes X Y");
      e.kind = ScriptEvent::ClickPixel;
    } else if (verb == "type") {
      // The typed line is the rest of the raw line after "type ", blanks kept.
      std::string text;
      // Only blanks can precede the verb, so the first match is the verb itself. For "  type  ab",
      // p is 2 and the text from index 7 is " ab"; a bare "type" leaves the text empty.
      auto p = raw.find("type");
      if (p + 4 < raw.size()) text = raw.substr(p + 5);
      e = {ScriptEvent::Type, 0, 0, utf8ToCp1252(text)};
    } else if (verb == "expect") {
      if (!quoted(rest, inner)) throw bad("expect takes \"TEXT\"");
      e = {ScriptEvent::Expect, 0, 0, utf8ToCp1252(inner)};
    } else if (verb == "dump" && rest.empty()) {
      e.kind = ScriptEvent::Dump;
    } else {
      throw bad("unknown script line");
    }
    events.push_back(e);
  }
  return events;
}

int runLogic(ScriptFrame& frame, const Logic& logic, std::ostream& out) {
  frame.setDumpStream(&out);
  int status = 0;
  try {
    // The inner try absorbs a ProgramStop so that the closing steps still run; an exception from
    // those steps reaches the outer handlers, whose status replaces the stop code.
    try {
      logic(frame);
    } catch (const ProgramStop& stop) {
      status = stop.code();
    }
    // The window is told of an orderly stop as 0, as the real frame is; the
    // stop code stays the script's own exit status, for whoever runs it.
    frame.askClose(0);
    frame.finishScript();
  } catch (const ScriptExhausted& e) {
    out << "script: " << e.what() << "\n";
    status = kScriptRanDry;
  } catch (const ExpectFailed& e) {
    out << "script: " << e.what() << "\n";
    status = kScriptExpectFailed;
  } catch (const ScriptMismatch& e) {
    out << "script: " << e.what() << "\n";
    status = kScriptExpectFailed;
  } catch (const std::exception& e) {
    out << "internal error: " << e.what() << "\n";
    status = kScriptInternalError;
  }
  frame.dump(out);
  return status;
}

int runScript(const Logic& logic, const std::string& scriptUtf8, std::ostream& out) {
  std::vector<ScriptEvent> events;
  ScriptFrame frame;
  try {
    events = parseScript(scriptUtf8);
  } catch (const ScriptSyntaxError& e) {
    out << e.what() << "\n";
    frame.dump(out);
    return kScriptBadScript;
  }
  for (const auto& e : events) frame.push(e);
  return runLogic(frame, logic, out);
}

}  // namespace zorval
