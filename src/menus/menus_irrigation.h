#pragma once
// The menus of the irrigation block of a run: how the scheme of a crop is
// stored, its type, and whether and how water restrictions and capillary rise
// are given. Each shows its title and lines, waits for a click and returns
// the line's code; the option number printed in a line is not always its code.

#include <cstdint>
#include <string>

#include "common/runtime.h"

namespace zorval {

// "U)  FICHEIRO DE DADOS PARA ARMAZENAR O ESQUEMA DE REGA:" under a header
// with the year (IANPP, -1 for the mean year) and the first 45 characters of
// the crop code. Codes: 1 a stored file, 2 a new file, 3 this run only, 4 the
// previous run's scheme, 0 back to the main menu. A series of several crops
// offers 1, 2 and 0; otherwise IPAESQ 1 offers all five, any other value 1,
// 2, 3 and 0.
void M_TIPO_FICHEIROS_ESQUEMA(Runtime& rt, int32_t IANPP, const std::string& CODCUL, int32_t ISEQUE,
                              int32_t ISECUL, int32_t IPAESQ, int32_t& code);

// "M)          ESCOLHA DO ESQUEMA DE REGA": the scheme type 1 to 6, 0 back.
void M_TIPO_ESQUEMA_REGA(Runtime& rt, int32_t& code);

// "V)   RESTRIÇÕES AO FORNECIMENTO DE AGUA PARA A REGA.": 1 none, 2 a
// restriction, 3 the previous run's (offered when IPARES > 0), 0 back.
void M_TIPO_FICHEIROS_RESTRICOES(Runtime& rt, int32_t IPARES, int32_t& code);

// "W)   FICHEIROS DE DADOS PARA ARMAZENAR ESTA RESTRIÇÃO": 1 a stored file,
// 2 a new file, 3 this run only, 0 back; its help line shows the help reader's
// answer and the menu again.
void M_TIPO_RESTRICOES_EXISTENTE(Runtime& rt, int32_t& code);

// "ESCOLHA DO TIPO DE RESTRIÇÃO": 1 a minimum interval, 2 periods, 0 back.
void M_TIPO_RESTRICAO(Runtime& rt, int32_t& code);

// "X)ASCENSÃO CAPILAR A PARTIR DA TOALHA FREATICA": 1 none, 2 new values,
// 3 the previous run's (offered when IPAASC > 0), 0 back.
void M_TIPO_FICHEIROS_ASCENSAO_CAPILAR(Runtime& rt, int32_t IPAASC, int32_t& code);

// "Y) FICHEIROS DE DADOS DO POTENCIAL DE ASCENSÃO CAPILAR (G)": 1 a stored
// file, 2 a new file, 3 this run only, 0 back.
void M_TIPO_ASCENSAO_CAPILAR_EXISTENTE(Runtime& rt, int32_t& code);

// "INDICAÇÃO DOS VALORES DO POTENCIAL DE ASCENSAO CAPILAR (G)": 1 none,
// 2 G constant, 3 G varying, 0 back.
void M_ASCCAP_1(Runtime& rt, int32_t& code);

// "M1)     DEFINIÇÃO DA OPORTUNIDADE DE REGA:": the timing criterion of a
// threshold scheme, 1 to 5, 0 back.
void M_ESCOLHE_OPORTUNIDADE_REGA(Runtime& rt, int32_t& code);

// "M2)       DEFINIÇÃO DA QUANTIDADE DE REGA:": the depth rule 1 to 3, and 4
// (the crop's ETc made up) only when `selector`, the timing criterion just
// chosen, is 1; 0 back.
void M_ESCOLHE_DOTACAO_REGA(Runtime& rt, int32_t selector, int32_t& code);

// "N1)        INDICAÇÃO DAS DATAS DE REGA": 1 a first date and a constant
// interval, 2 each date, 0 back.
void M_TIPO_INDICACAO_DATAS_REGA(Runtime& rt, int32_t& code);

// "N2)       DEFINIÇÃO DO VOLUME DAS REGAS": 1 a % of RU, 2 a depth, 0 back.
void M_TIPO_INDICACAO_VOLUMES_REGA(Runtime& rt, int32_t& code);

// "O)          OPTIMIZAÇÃO DO CALENDARIO DE REGA :": 1 one volume for all,
// 2 a volume per irrigation, 0 back.
void M_TIPO_ESQUEMA_OPTIMIZACAO_REGA(Runtime& rt, int32_t& code);

}  // namespace zorval
