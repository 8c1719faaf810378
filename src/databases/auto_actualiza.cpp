#include "databases/auto_actualiza.h"

#include <cctype>
#include <vector>

#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "databases/command_database.h"
#include "databases/crop_database.h"
#include "databases/scheme_database.h"
#include "databases/soil_database.h"

namespace zorval {

namespace {

// Only the first 40 characters of the title are read.
constexpr std::size_t kTitleLength = 40;

// Whether column `col` (from 1) of the title holds the letter, in either case.
bool letterAt(const std::string& title, std::size_t col, char letter) {
  return title.size() >= col && std::toupper(static_cast<unsigned char>(title[col - 1])) == letter;
}

void addToList(int32_t& count, FArray<std::string, kMaxListedDatabases>& list, const std::string& code) {
  // The list holds 70 codes; nothing reads past them.
  if (count >= kMaxListedDatabases) return;
  list(++count) = fitField(code, kCodeLength);
}

void showBadKind(Runtime& rt, const std::string& NOMBASE) {
  SALTA(rt);
  rt.units.write(kScreenUnit,
                 "(/, /, 1X, 'ERRO na base de dados:', /, A96, /, 1X, "
                 "'Na 1ª linha o tipo de dados indicado não existe')",
                 fitField(NOMBASE, kFileNameLength));
  ENTER(rt);
}

// The title line of a database; false when it cannot be read.
bool readTitle(Runtime& rt, const std::string& NOMBASE, std::string& title) {
  if (rt.units.open(kTitleUnit, NOMBASE, FileStatus::Old) != IoStatus::Ok) return false;
  const bool read = rt.units.readRecord(kTitleUnit, title) == IoStatus::Ok;
  rt.units.close(kTitleUnit);
  if (title.size() > kTitleLength) title.resize(kTitleLength);
  return read;
}

// The code of every file of the data folder whose name ends in "BAS.txt",
// letter case aside: the name less its last 8 characters. A name without the
// "_" before "BAS.txt" thus loses its last character before it, and its code
// names a database that may not be there, which its title reading then says.
std::vector<std::string> databaseCodes(Runtime& rt) {
  constexpr std::size_t kDatabaseEnding = 8;  // "_BAS.txt"
  std::vector<std::string> codes;
  for (const std::string& name : rt.frame.listFiles("", "*BAS.txt"))
    codes.push_back(name.substr(0, name.size() > kDatabaseEnding ? name.size() - kDatabaseEnding : 0));
  return codes;
}

}  // namespace

DATABASE_CONVERTERS defaultConverters() {
  DATABASE_CONVERTERS c;
  c.crops = [](Runtime& rt, const std::string& NOMBASE, MADE_FILES& made, int32_t& status) {
    // This import has no use for the crop names the converter lists.
    CROP_NAME_LIST names;
    LEBASECULTURAS(rt, NOMBASE, names, made, status);
  };
  c.soils = LEBASESOLOS;
  c.schemes = LEBASESQUEMAS_ZORVAL;
  c.commands = LEBASECOMANDO_ZORVAL;
  return c;
}

void AUTO_ACTUALIZA(Runtime& rt, DATABASE_FILE_LISTS& lists, const DATABASE_CONVERTERS& converters) {
  lists.NF_CUL = lists.NF_SOL = lists.NF_REG = lists.NF_PAR = 0;
  const std::vector<std::string> databases = databaseCodes(rt);
  if (databases.empty()) {
    // The listing's own notice that nothing was found.
    FILE_LIST none;
    int32_t status = 0, MAXSTRING = 0, IPOSY = 0;
    GETFILES(rt, "*BAS.txt", none, status, MAXSTRING, IPOSY);
    return;
  }
  for (const std::string& code : databases) {
    const std::string NOMBASE = LIMPAM(code, "BAS");
    std::string title;
    bool converted = false;
    // The converter of a kind the title names. A kind whose converter is not
    // built yet is still a kind of database, not a title in error.
    auto convert = [&](const DATABASE_CONVERTER& converter) {
      converted = true;
      if (!converter) return false;
      MADE_FILES made;
      int32_t ierr = 0;
      converter(rt, NOMBASE, made, ierr);
      return true;
    };
    if (readTitle(rt, NOMBASE, title)) {
      if (letterAt(title, 18, 'C') && convert(converters.crops)) addToList(lists.NF_CUL, lists.NOME_FIC_CUL, code);
      if (letterAt(title, 18, 'S') && convert(converters.soils)) addToList(lists.NF_SOL, lists.NOME_FIC_SOL, code);
      if (letterAt(title, 19, 'F')) convert(converters.commands);
      if (letterAt(title, 18, 'E')) convert(converters.schemes);
    }
    if (!converted) showBadKind(rt, NOMBASE);
  }
}

}  // namespace zorval
