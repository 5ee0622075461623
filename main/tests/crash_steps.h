#pragma once

#include "main/tests/crash_harness.h"

namespace crash {

// The multi-file writes of the program as a child runs them, from the start-up on, each with the file-step
// watcher armed where the write begins, and the program folders they start from. A program folder is built
// by running the writes before it to their end.

// The first start on an empty data folder: the general and tax-forms databases made, the templates copied.
void primerArranque(Hijo& hijo);
// The start-up alone: what a program runs after another stopped part-way.
void arranque(Hijo& hijo);

// Company 00001 saved as the company window saves it.
void guardaEmpresa(Hijo& hijo);
// Company 00001 saved, then chosen as the active company of year 02 as the selection window chooses it: its
// databases are made.
void altaEmpresa(Hijo& hijo);
// Company 00003, in a folder of two companies, given the code 00007.
void cambioCodigo(Hijo& hijo);
// Company 00003, in a folder of two companies, deleted.
void baja(Hijo& hijo);
// The year roll-over into 2003 of the active company 00001: the first `tablas` of the roll-over's tables in
// their order (its year tables, then its work centres); all of them unless told.
int cuantasTablasTraspaso();
void traspaso(Hijo& hijo, int tablas = cuantasTablasTraspaso());
// The payroll of March 2001 of the two workers of company 00001.
void nomina(Hijo& hijo);
// The opening of company 00001's tables of 2001, as a run makes it: its company database's and then its
// year's reference database's stored query, the first `ficheros` of them; both unless told.
void abreTablasNomina(Hijo& hijo, int ficheros = 2);
// The RED affiliation message of one alta of company 00001, message 42 in place of 41.
void mensajeRed(Hijo& hijo);
// The transfer file of company 00001's two transfers of March 2002 on drive A, in place of last month's.
void discoTransferencias(Hijo& hijo);
// What a writer stopped in the drive folder left there removed, as the transfer writer's next run does
// first, after the start-up.
void arranqueYUnidad(Hijo& hijo);
// The DOS migration's run in a folder of two companies: the DOS company 001 taken over into company 00003,
// written over (the question answered Yes), with the general agreements and their extra pays; or the first
// `pasos` of its steps alone, each whole by itself (the agreement lines, then their extra pays).
int cuantosPasosTraspasoDos();
void traspasoDos(Hijo& hijo, int pasos = cuantosPasosTraspasoDos());
// The DOS migration's employee pass into company 00003 of 2002: three DOS records, two of one person, with
// their concepts, extra pays and incidents; the question to overwrite answered Yes.
void trabajadoresDos(Hijo& hijo);
// The employee import into the active company 00001 of 2002: Tra00001.Dat of the program folder, three
// records, two of one person, with their concept lines of Con00001.Dat; the question to overwrite answered
// Yes.
void importaTrabajadores(Hijo& hijo);

// Form 347's two files of company 00001 alone on its diskette, on drive A, in place of those of company
// 00003.
void disco347(Hijo& hijo);
// What a stopped diskette writer left on drive A completed, as the diskette window's next opening does,
// after the start-up.
void arranqueYDisco(Hijo& hijo);

// Return 110 of the first quarter of 2002 of a new company 00001 saved as the return window saves it: the
// company row in the general database, the return row in the tax-forms database of 2002.
void declaracion(Hijo& hijo);

// After the first start.
Programa programaArrancado();
// Companies 00003 (with its payslip layout file and a stray database of its code) and 00001, the active one.
Programa programaDosEmpresas();
// Company 00001 with a work centre in 2002, active in 2003, whose year tables are still empty.
Programa programaAnioNuevo();
// Companies 00003 and 00001 as programaDosEmpresas, with the DOS programs' exports on drive C: the companies,
// the general agreement lines and their extra pays.
Programa programaTraspasoDos();
// programaTraspasoDos with the DOS company 001's employees, their concepts, extra pays and incidents.
Programa programaTrabajadoresDos();
// programaDosEmpresas with the employee import's Tra00001.Dat and Con00001.Dat in the program folder.
Programa programaImportacionTrabajadores();
// Company 00001 with a centre, two workers and their agreement lines of February and March 2001, February
// run, the selection of March chosen.
Programa programaNominas();
// The same as a company's first run finds it: its company and year's reference databases without their
// stored query.
Programa programaPrimeraNomina();
// Company 00001 active in 2002, message 41 in the data folder and its number in the RED keys record.
Programa programaMensajeRed();
// Companies 00003 and 00001 with a form-347 summary and a related person each, 00001 a property too, and
// the pair of form-347 files of company 00003 on drive A.
Programa programaDisco347();
// Company 00001 active in 2002 with two transfers in its listing work table, and last month's transfer file
// on drive A.
Programa programaTransferencias();

} // namespace crash
