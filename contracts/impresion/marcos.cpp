#include "contracts/impresion/marcos.h"

namespace mudral {
namespace {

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

const DibujoMarco Recuadros95 = {{
                                     {20, 40, 100, 40},
                                     {20, 16, 100, 16},
                                     {100, 16, 100, 40},
                                     {20, 16, 20, 40},
                                     {24, 55, 110, 55},
                                     {24, 70, 110, 70},
                                     {110, 55, 110, 70},
                                     {24, 55, 24, 70},
                                     {24, 72, 171, 72},
                                     {24, 105, 171, 105},
                                     {171, 72, 171, 105},
                                     {24, 72, 24, 105},
                                     {24, 110, 161, 110},
                                     {24, 125, 161, 125},
                                     {161, 110, 161, 125},
                                     {24, 110, 24, 125},
                                 },
                                 FinMarco::NuevaPagina};

const DibujoMarco Recuadros21aBasica = {{
                                            {20, 40, 100, 40},
                                            {20, 16, 100, 16},
                                            {100, 16, 100, 40},
                                            {20, 16, 20, 40},
                                            {24, 28, 140, 28},
                                            {24, 57, 140, 57},
                                            {140, 57, 140, 28},
                                            {24, 28, 24, 57},
                                            {24, 55, 161, 55},
                                            {161, 55, 161, 90},
                                            {161, 90, 24, 90},
                                            {24, 90, 24, 55},
                                            {24, 90, 161, 90},
                                            {24, 120, 161, 120},
                                            {161, 120, 161, 90},
                                            {24, 120, 24, 90},
                                        },
                                        FinMarco::NuevaPagina};

const DibujoMarco Recuadros21a = {{
                                      {20, 45, 100, 45},
                                      {20, 20, 100, 20},
                                      {100, 20, 100, 45},
                                      {20, 20, 20, 45},
                                      {50, 47, 160, 47},
                                      {50, 60, 160, 60},
                                      {160, 47, 160, 60},
                                      {50, 47, 50, 60},
                                      {24, 62, 165, 62},
                                      {24, 90, 165, 90},
                                      {165, 62, 165, 90},
                                      {24, 62, 24, 90},
                                      {24, 95, 165, 95},
                                      {24, 110, 165, 110},
                                      {165, 95, 165, 110},
                                      {24, 95, 24, 110},
                                  },
                                  FinMarco::NuevaPagina};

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

const DibujoMarco Recuadros21b = {{
                                      {20, 45, 90, 45},
                                      {20, 20, 90, 20},
                                      {90, 20, 90, 45},
                                      {20, 20, 20, 45},
                                      {20, 55, 160, 55},
                                      {20, 68, 160, 68},
                                      {160, 55, 160, 68},
                                      {20, 55, 20, 68},
                                      {20, 70, 160, 70},
                                      {20, 100, 160, 100},
                                      {160, 70, 160, 100},
                                      {20, 70, 20, 100},
                                      {20, 105, 160, 105},
                                      {20, 120, 160, 120},
                                      {20, 105, 20, 120},
                                      {160, 105, 160, 120},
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

const DibujoMarco RecuadroCertificado = {{
                                             {15, 195, 200, 195},
                                             {200, 195, 200, 255},
                                             {200, 255, 15, 255},
                                             {15, 255, 15, 195},
                                         },
                                         FinMarco::Nada};

} // namespace

const DibujoMarco& dibujoMarco(Marco marco) {
    switch (marco) {
    case Marco::Recuadros95:
        return Recuadros95;
    case Marco::Recuadros21aBasica:
        return Recuadros21aBasica;
    case Marco::Recuadros21a:
        return Recuadros21a;
    case Marco::Recuadros39:
        return Recuadros39;
    case Marco::Recuadros21b:
        return Recuadros21b;
    case Marco::RecuadrosProrroga:
        return RecuadrosProrroga;
    case Marco::RecuadrosIncentivos:
        return RecuadrosIncentivos;
    case Marco::RecuadroCertificado:
        return RecuadroCertificado;
    case Marco::Recuadros:
        break;
    }
    return Recuadros;
}

} // namespace mudral
