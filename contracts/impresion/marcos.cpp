/*
 * Holds the fixed frames as tables of line segments and finds the table for a given Marco. Each
 * table pairs its segments with a FinMarco, which tells the caller whether to start a new page,
 * print an empty line or do nothing once the frame is drawn. Nothing here touches the printer: a
 * caller asks dibujoMarco for a table, draws the segments in order and then obeys the ending. The
 * tables are constant and shared by all callers. Seven of them hold four rectangles and the
 * certificate's holds one.
 */
#include "contracts/impresion/marcos.h"

namespace mudral {
namespace {

// Each run of four segments closes one rectangle, here 20 to 100 across and 16 to 38 down for the
// first, so an edge that moves must be changed in three segments: its own and the ends of the two
// that meet it. The ending keeps the sheet open, which MCON09 needs: its frame is drawn between
// the labels and the values, and a new page there would send its signature captions and values to
// the next sheet.
const DibujoMarco Recuadros = {{
                                   {20, 38, 100, 38},
                                   {20, 16, 100, 16},
                                   {100, 16, 100, 38},
                                   {20, 16, 20, 38},
                                   {24, 39, 140, 39},
                                   {24, 55, 140, 55},
                                   {140, 55, 140, 39},
                                   {24, 39, 24, 55},
                                   {24, 57, 161, 57},
                                   {161, 57, 161, 90},
                                   {161, 90, 24, 90},
                                   {24, 90, 24, 57},
                                   {24, 98, 161, 98},
                                   {24, 115, 161, 115},
                                   {161, 115, 161, 98},
                                   {24, 115, 24, 98},
                               },
                               FinMarco::LineaVacia};

// The account's frame ends at 71 and the worker's starts at 109, a millimetre lower and higher than the form
// draws them: at 70 and 110 their lines ran through the account's last caption and the worker's first ones.
const DibujoMarco Recuadros95 = {{
                                     {20, 40, 100, 40},
                                     {20, 16, 100, 16},
                                     {100, 16, 100, 40},
                                     {20, 16, 20, 40},
                                     {24, 55, 110, 55},
                                     {24, 71, 110, 71},
                                     {110, 55, 110, 71},
                                     {24, 55, 24, 71},
                                     {24, 72, 171, 72},
                                     {24, 105, 171, 105},
                                     {171, 72, 171, 105},
                                     {24, 72, 24, 105},
                                     {24, 109, 161, 109},
                                     {24, 125, 161, 125},
                                     {161, 109, 161, 125},
                                     {24, 109, 24, 125},
                                 },
                                 FinMarco::NuevaPagina};

// MCON21a's page 1 and basic copy. The form's lines ran through the captions they frame: the seal box ends at
// 98 (its marks beside it print from 99), the account box starts at 48 (its captions print from 50), and the
// company's box shares its top line with the account box's bottom, at 60, to hold the representative's
// captions, and ends at 91, as the worker's at 111, below their last lines.
const DibujoMarco Recuadros21a = {{
                                      {20, 45, 98, 45},
                                      {20, 20, 98, 20},
                                      {98, 20, 98, 45},
                                      {20, 20, 20, 45},
                                      {48, 47, 160, 47},
                                      {48, 60, 160, 60},
                                      {160, 47, 160, 60},
                                      {48, 47, 48, 60},
                                      {24, 60, 165, 60},
                                      {24, 91, 165, 91},
                                      {165, 60, 165, 91},
                                      {24, 60, 24, 91},
                                      {24, 95, 165, 95},
                                      {24, 111, 165, 111},
                                      {165, 95, 165, 111},
                                      {24, 95, 24, 111},
                                  },
                                  FinMarco::NuevaPagina};

// The boxes measure 80 by 25, 130 by 27, 140 by 32 and 140 by 33 mm. The second ends at 77 and the
// third starts at 78, so a single millimetre parts them, and growing either one makes their lines
// meet. As the frame ends with a new page, it has to be drawn after everything else on the sheet;
// MCON39 fits this, as its signature captions come after the values and before the frame.
const DibujoMarco Recuadros39 = {{
                                     {20, 45, 100, 45},
                                     {20, 20, 100, 20},
                                     {100, 20, 100, 45},
                                     {20, 20, 20, 45},
                                     {20, 50, 150, 50},
                                     {20, 77, 150, 77},
                                     {20, 50, 20, 77},
                                     {150, 50, 150, 77},
                                     {20, 78, 160, 78},
                                     {20, 110, 160, 110},
                                     {160, 78, 160, 110},
                                     {20, 78, 20, 110},
                                     {20, 112, 160, 112},
                                     {20, 145, 160, 145},
                                     {20, 112, 20, 145},
                                     {160, 112, 160, 145},
                                 },
                                 FinMarco::NuevaPagina};

// The blocks' boxes end at 162, clear of "Nº Trabaja. plantilla", and the company's and the worker's a
// millimetre below their last lines, at 101 and 121: the form's lines at 100 and 120 ran through them.
const DibujoMarco Recuadros21b = {{
                                      {20, 45, 90, 45},
                                      {20, 20, 90, 20},
                                      {90, 20, 90, 45},
                                      {20, 20, 20, 45},
                                      {20, 55, 162, 55},
                                      {20, 68, 162, 68},
                                      {162, 55, 162, 68},
                                      {20, 55, 20, 68},
                                      {20, 70, 162, 70},
                                      {20, 101, 162, 101},
                                      {162, 70, 162, 101},
                                      {20, 70, 20, 101},
                                      {20, 105, 162, 105},
                                      {20, 121, 162, 121},
                                      {20, 105, 20, 121},
                                      {162, 105, 162, 121},
                                  },
                                  FinMarco::NuevaPagina};

// The account block's frame starts at 39, a millimetre higher than the form draws it: at 40 its top line ran
// through the block's first captions ("POR LA", "Nº inspección Seguridad"), which print from 39.3.
const DibujoMarco RecuadrosProrroga = {{
                                           {12, 17, 90, 17},
                                           {12, 38, 90, 38},
                                           {90, 38, 90, 17},
                                           {12, 17, 12, 38},
                                           {20, 39, 130, 39},
                                           {20, 55, 130, 55},
                                           {20, 39, 20, 55},
                                           {130, 39, 130, 55},
                                           {20, 57, 177, 57},
                                           {20, 90, 177, 90},
                                           {177, 57, 177, 90},
                                           {20, 57, 20, 90},
                                           {20, 91, 195, 91},
                                           {20, 116, 195, 116},
                                           {195, 116, 195, 91},
                                           {20, 91, 20, 116},
                                       },
                                       FinMarco::Nada};

// The boxes stand at 22 to 42, 45 to 71, 73 to 105 and 108 to 153 down the sheet, leaving gaps of
// 3, 2 and 3 mm. The new page at the end closes page 1, so its labels and values must be printed
// before this frame; what is printed afterwards lands on the second page, which Modelos describes
// as a back starting at label 78 and value 43.
const DibujoMarco RecuadrosIncentivos = {{
                                             {20, 22, 100, 22},
                                             {20, 42, 100, 42},
                                             {100, 42, 100, 22},
                                             {20, 42, 20, 22},
                                             {24, 45, 140, 45},
                                             {24, 71, 140, 71},
                                             {140, 71, 140, 45},
                                             {24, 45, 24, 71},
                                             {24, 73, 163, 73},
                                             {163, 73, 163, 105},
                                             {163, 105, 24, 105},
                                             {24, 105, 24, 73},
                                             {24, 108, 163, 108},
                                             {24, 153, 163, 153},
                                             {163, 153, 163, 108},
                                             {24, 153, 24, 108},
                                         },
                                         FinMarco::NuevaPagina};

// One rectangle, 185 mm wide and 60 high, drawn as a closed path: each segment starts where the
// one before it ended, and the last returns to 15, 195. It ends with Nada, so the page stays as it
// is and the caller can go on printing inside or around the frame.
const DibujoMarco RecuadroCertificado = {{
                                             {15, 195, 200, 195},
                                             {200, 195, 200, 255},
                                             {200, 255, 15, 255},
                                             {15, 255, 15, 195},
                                         },
                                         FinMarco::Nada};

} // namespace

// Returns a reference to a table that lives as long as the program, so a caller may keep it and
// need not copy the vector. The tables are built at start-up because they hold vectors: a static
// initialiser in another source file could run before them and must not call this. The enumerators
// and the tables share their names without clashing, since Marco is a scoped enum:
// Marco::Recuadros95 is the key and plain Recuadros95 the table.
const DibujoMarco& dibujoMarco(Marco marco) {
    switch (marco) {
    case Marco::Recuadros95:
        return Recuadros95;
    case Marco::Recuadros21a:
        return Recuadros21a;
    // Only MCON39's page 1 asks for this frame. Its basic copy names none and so gets Hoja's
    // default, Marco::Recuadros.
    case Marco::Recuadros39:
        return Recuadros39;
    case Marco::Recuadros21b:
        return Recuadros21b;
    // No row of Modelos names this frame or the two below it, so changing them leaves the
    // contracts' first sheets as they are.
    case Marco::RecuadrosProrroga:
        return RecuadrosProrroga;
    case Marco::RecuadrosIncentivos:
        return RecuadrosIncentivos;
    case Marco::RecuadroCertificado:
        return RecuadroCertificado;
    // The default frame leaves the switch and is returned below. With no default label, a compiler
    // that warns about unhandled enumerators can point out a new Marco that has no case here.
    case Marco::Recuadros:
        break;
    }
    // Also reached by a value outside the enumeration, so the function has a table to return for
    // whatever it is given.
    return Recuadros;
}

} // namespace mudral
