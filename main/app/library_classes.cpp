#include "main/app/library_classes.h"

#include <algorithm>

namespace app {

const std::vector<ClaseLibreria>& clasesLibrerias() {
    static const std::vector<ClaseLibreria> clases = {
        {Libreria::Rendak, "{64A97009-546C-4308-9062-802E154A5212}", "Rendak.ClsRendak"},
        {Libreria::Obrant, "{B38F7B2A-E307-4FEF-A7B1-47468F672D6D}", "Obrant.ClsObrant"},
        {Libreria::Pactor, "{E72D9720-0846-4583-BF5D-76472D023DCD}", "Pactor.ClsPactor"},
        {Libreria::Firmex, "{E3F934D4-5E4F-4A93-9199-8574C8713C08}", "Firmex.ClsFirmex"},
        {Libreria::Basteo, "{3C76D6E0-CBD0-44C8-809F-1E5C45A2489A}", "Basteo.ClsManFijo"},
        {Libreria::Relavo, "{011CBC14-736B-416A-A42C-812CFE4AA651}", "Relavo.ClsRelavo"},
        {Libreria::Mudral, "{AA74E967-9276-4C73-9893-63E42F5A7F60}", "Mudral.ClsMudral"},
        {Libreria::Perlant, "{730FA32C-1B73-499B-8804-32BE3DC56685}", "Perlant.ClsPerlant"},
        {Libreria::Medorn, "{150DE2BB-8A4C-4593-8838-EDFAC07A2995}", "Medorn.ClsMedorn"},
        {Libreria::Aprenz, "{14BC59FA-7ED0-4016-8316-AEA566F0BB07}", "Aprenz.ClsAprenz"},
        {Libreria::Plazen, "{D8932449-BB56-4172-8FA0-F04390076D65}", "Plazen.ClsPlazen"},
        {Libreria::Escrivo, "{0D489864-832F-4382-870E-4865B0859923}", "Escrivo.ClsEscrivo"},
        {Libreria::Altavo, "{4C348B5B-EB57-456A-9EFE-A4214E060E89}", "Altavo.ClsAltavo"},
        {Libreria::Fiscarn, "{79E6CD77-2F35-4B32-8D25-09218D677DAE}", "Fiscarn.ClsFiscarn"},
        {Libreria::Retenz, "{A8DCF3A5-7935-4363-9FFA-3AE5254709B7}", "Retenz.ClsRetenz"},
        {Libreria::Traspaso, "{06BB1624-2DE9-41B9-96D5-F83103AAE911}", "Traspaso.ClsTraspaso"},
        {Libreria::TablasAnuales, "{AB6A109F-6287-4F96-A03E-63BD62AE5DD1}", "TablasAnuales.ClsTablas",
         "las tablas anuales (contratos, cotización e I.R.P.F.)"},
        {Libreria::DocumentosCotizacion, "{EC75B7EA-289F-48DB-B4AD-5BF9B6C0BD31}",
         "DocumentosTC.ClsDocumentos", "los documentos de cotización (modelos TC2 y TC1, Sistema R.E.D.)"},
        {Libreria::ModelosAdicionales, "{E6F56BA7-B167-4B3F-A828-7778B98ADCC2}",
         "ModelosAdicionales.ClsModelos", "los modelos adicionales de contrato"},
    };
    return clases;
}

const ClaseLibreria& claseDe(Libreria libreria) {
    const auto& clases = clasesLibrerias();
    return *std::find_if(clases.begin(), clases.end(),
                         [libreria](const ClaseLibreria& c) { return c.libreria == libreria; });
}

} // namespace app
