// Names and texts outside plain ASCII, as a Linux desktop has them: folder
// and file names in UTF-8 on disk, command files saved by a text editor in
// UTF-8. The program holds them in Windows-1252 and shows them as such.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "frame/script/script_runner.h"
#include "shell/main_program.h"
#include "temp_folder.h"

using namespace zorval;
using test::TempStartFolder;

namespace {

namespace fs = std::filesystem;

// The example command file with a title and an output code of our own.
std::string commandFile(const std::string& title, const std::string& output) {
  return title + "\nmilho\nfranco\nbeja\nbeja\n" + output + "\n1995\npleno\nN\nN\n";
}

std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A folder "dados_água" (UTF-8 on disk) holding the example data and a
// command file "rega_água": "Opção 5" enters it by its typed name, the main
// menu shows it, the command-file list shows "rega_água", and the picked file
// runs; its results report "saída_água" is written under its UTF-8 name.
TEST(NamesOutsideAscii, AFolderWithAnAccentIsChosenListedAndRun) {
  TempStartFolder start;
  const fs::path folder = fs::path(start.path()) / "dados_\xc3\xa1gua";
  fs::copy(ZORVAL_EXAMPLES_DIR, folder, fs::copy_options::recursive);
  {
    std::ofstream out(folder / "rega_\xc3\xa1gua_REG.txt", std::ios::binary);
    out << commandFile("Milho regado na pasta com acento", "sa\xc3\xad" "da_\xc3\xa1gua");
  }

  ScriptFrame frame;
  Runtime rt{frame};
  MainProgram program{rt};
  frame.click(5, 5);
  frame.clickText("Opção 5");
  frame.expect("ALTERAR A LOCALIZAÇÃO DOS FICHEIROS DE DADOS");
  frame.clickText("<SIM>");
  frame.type("dados_água");
  frame.expect("A) MENU INICIAL");
  frame.expect("/dados_água");
  frame.clickText("Opção 3");
  frame.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
  frame.expect("rega_água");
  frame.clickText("rega_água");
  // Three rows of names (seven command files): the label stands on row 9.
  frame.click(9, 25);
  frame.expect("Milho regado na pasta com acento");
  frame.expect("do ficheiro de saída -------> saída_água");
  frame.clickText("<SIM>");
  frame.expect("Z) NOVO BALANÇO HIDRICO ALTERANDO APENAS UM DOS SEGUINTES ELEMENTOS:");
  frame.clickText("Opção 9");
  frame.clickText("Opção 7");
  std::ostringstream out;
  const int status = runLogic(frame, [&](Frame&) { program.run(); }, out);
  ASSERT_EQ(status, 0) << out.str();

  const fs::path report = folder / "sa\xc3\xad" "da_\xc3\xa1gua_SAI.txt";
  ASSERT_TRUE(fs::exists(report));
  EXPECT_NE(readBytes(report).find(" Ano ===============> 1995"), std::string::npos);
  // The settings file keeps the folder in the program's encoding: "á" is one byte.
  const std::string settings = readBytes(fs::path(start.path()) / "diretoria.dat");
  EXPECT_NE(settings.find("/dados_\xe1gua "), std::string::npos);
}

// A command file saved in UTF-8 shows its title's letters as they are, both
// when the file holds them in UTF-8 and when it holds them in Windows-1252.
TEST(NamesOutsideAscii, ACommandFileInUtf8ShowsItsLetters) {
  struct Case {
    const char* bytes;  // the title line as the file holds it
  } cases[] = {
      {"Milho em \xc3\x89vora: rega visando o rendimento m\xc3\xa1ximo"},  // UTF-8
      {"Milho em \xc9vora: rega visando o rendimento m\xe1ximo"},           // Windows-1252
  };
  for (const auto& c : cases) {
    TempStartFolder start;
    fs::copy(ZORVAL_EXAMPLES_DIR, start.path(), fs::copy_options::recursive);
    start.write("evora_REG.txt", commandFile(c.bytes, "evora"));
    ScriptFrame frame;
    Runtime rt{frame};
    MainProgram program{rt};
    frame.click(5, 5);
    frame.clickText("Opção 3");
    frame.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
    frame.clickText("<aqui>");
    frame.type("evora");
    frame.expect("Milho em Évora: rega visando o rendimento máximo");
    frame.clickText("<NÃO>");
    frame.expect("A) MENU INICIAL");
    frame.clickText("Opção 7");
    std::ostringstream out;
    EXPECT_EQ(runLogic(frame, [&](Frame&) { program.run(); }, out), 0) << c.bytes << "\n" << out.str();
  }
}

}  // namespace
