#pragma once

#include "contracts/modelo/model_spec.h"

namespace mudral {

// The boxes the payroll records fill: the same in every model of the conversion of a temporary contract into
// a permanent one.
inline constexpr DestinosRelleno RellenoConversion{.cuentaCotizacion = 4,
                                                   .representante = 7,
                                                   .dniRepresentante = 8,
                                                   .cargoRepresentante = 9,
                                                   .actividad = 12,
                                                   .razonSocial = 10,
                                                   .cifEmpresa = 11,
                                                   .domicilioSocial = 14,
                                                   .localidadEmpresa = 15,
                                                   .postalEmpresa = 16,
                                                   .domicilioCentro = 18,
                                                   .localidadCentro = 19,
                                                   .postalCentro = 20,
                                                   .nombreTrabajador = 22,
                                                   .afiliacion = 23,
                                                   .nacimiento = 26,
                                                   .dniTrabajador = 27,
                                                   .domicilioTrabajador = 28};

} // namespace mudral
