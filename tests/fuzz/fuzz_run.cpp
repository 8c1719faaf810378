// A whole command-file run: the input holds the crop, soil, ET0, rain,
// scheme, restriction and capillary-rise files (code "f") and the command
// file "f_REG.txt", one after another. The program runs on the scripted frame
// from its start: the splash, "Opção 3", the command file, "<SIM>", then the
// frame's answers until they run out or the program stops. A run
// that ends in order in any of these ways is sound; an error the program does
// not catch, a balance that reaches its step bound without moving on (a hang),
// or a sanitizer report is a finding.

#include "common/text_field.h"
#include "fuzz_support.h"
#include "shell/main_program.h"
#include "shell/startup.h"

using namespace zorval;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const char* kTarget = "run";
  static const char* const kNames[] = {"f_CUL.txt", "f_SOL.txt", "f_ET0.txt", "f_PRE.txt",
                                       "f_ESQ.txt", "f_RES.txt", "f_ASC.txt", "f_REG.txt"};
  std::vector<std::string> parts = fuzz::splitParts({reinterpret_cast<const char*>(data), size}, 8);
  fuzz::clearFolder();  // nothing of an earlier run is left to take this one elsewhere
  fuzz::Session s(200);
  for (std::size_t i = 0; i < parts.size(); ++i) fuzz::writeFile(kNames[i], parts[i]);
  ScriptFrame& f = s.frame;
  f.click(5, 5);
  f.clickText("Opção 3");
  f.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
  f.clickText("<aqui>");
  f.type("f");
  f.clickText("<SIM>");
  try {
    INITIALSETTINGS(f);
    runZorval(f);
  } catch (const ProgramStop&) {
  } catch (const ScriptExhausted&) {
  } catch (const ExpectFailed&) {
    // The screens went another way than a sound run's (a file asked for
    // again, a message): the input took the run elsewhere.
  } catch (const ScriptMismatch&) {
  } catch (const std::exception& e) {
    fuzz::fail(kTarget, std::string("uncaught error: ") + e.what());
  }
  // The balance's own message says it stopped at its bound. The files' texts
  // are shown on screen too (the codes, the comment): an input that holds
  // the message's words cannot be judged by what the screen shows.
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.find("avan") == std::string_view::npos) {
    for (int win : f.openWindows())
      fuzz::require(!f.showsText(win, "O balanço hídrico não avança"), kTarget, "the balance reached its step bound");
  }
  return 0;
}
