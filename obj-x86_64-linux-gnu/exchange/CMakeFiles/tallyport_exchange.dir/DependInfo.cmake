
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt-18/exchange/ColumnMapping.cpp" "exchange/CMakeFiles/tallyport_exchange.dir/ColumnMapping.cpp.o" "gcc" "exchange/CMakeFiles/tallyport_exchange.dir/ColumnMapping.cpp.o.d"
  "/work/wt-18/exchange/CsvReader.cpp" "exchange/CMakeFiles/tallyport_exchange.dir/CsvReader.cpp.o" "gcc" "exchange/CMakeFiles/tallyport_exchange.dir/CsvReader.cpp.o.d"
  "/work/wt-18/exchange/CsvWriter.cpp" "exchange/CMakeFiles/tallyport_exchange.dir/CsvWriter.cpp.o" "gcc" "exchange/CMakeFiles/tallyport_exchange.dir/CsvWriter.cpp.o.d"
  "/work/wt-18/exchange/ExchangeDialogs.cpp" "exchange/CMakeFiles/tallyport_exchange.dir/ExchangeDialogs.cpp.o" "gcc" "exchange/CMakeFiles/tallyport_exchange.dir/ExchangeDialogs.cpp.o.d"
  "/work/wt-18/exchange/ImportCheck.cpp" "exchange/CMakeFiles/tallyport_exchange.dir/ImportCheck.cpp.o" "gcc" "exchange/CMakeFiles/tallyport_exchange.dir/ImportCheck.cpp.o.d"
  "/work/wt-18/exchange/ImportDialog.cpp" "exchange/CMakeFiles/tallyport_exchange.dir/ImportDialog.cpp.o" "gcc" "exchange/CMakeFiles/tallyport_exchange.dir/ImportDialog.cpp.o.d"
  "/work/wt-18/exchange/ImportSession.cpp" "exchange/CMakeFiles/tallyport_exchange.dir/ImportSession.cpp.o" "gcc" "exchange/CMakeFiles/tallyport_exchange.dir/ImportSession.cpp.o.d"
  "/work/wt-18/exchange/ListExport.cpp" "exchange/CMakeFiles/tallyport_exchange.dir/ListExport.cpp.o" "gcc" "exchange/CMakeFiles/tallyport_exchange.dir/ListExport.cpp.o.d"
  "/work/wt-18/exchange/SpreadsheetExchange.cpp" "exchange/CMakeFiles/tallyport_exchange.dir/SpreadsheetExchange.cpp.o" "gcc" "exchange/CMakeFiles/tallyport_exchange.dir/SpreadsheetExchange.cpp.o.d"
  "/work/wt-18/exchange/SpreadsheetFile.cpp" "exchange/CMakeFiles/tallyport_exchange.dir/SpreadsheetFile.cpp.o" "gcc" "exchange/CMakeFiles/tallyport_exchange.dir/SpreadsheetFile.cpp.o.d"
  "/work/wt-18/exchange/TextDecoding.cpp" "exchange/CMakeFiles/tallyport_exchange.dir/TextDecoding.cpp.o" "gcc" "exchange/CMakeFiles/tallyport_exchange.dir/TextDecoding.cpp.o.d"
  "/work/wt-18/exchange/XlsxParts.cpp" "exchange/CMakeFiles/tallyport_exchange.dir/XlsxParts.cpp.o" "gcc" "exchange/CMakeFiles/tallyport_exchange.dir/XlsxParts.cpp.o.d"
  "/work/wt-18/exchange/XlsxReader.cpp" "exchange/CMakeFiles/tallyport_exchange.dir/XlsxReader.cpp.o" "gcc" "exchange/CMakeFiles/tallyport_exchange.dir/XlsxReader.cpp.o.d"
  "/work/wt-18/exchange/XlsxSheetReader.cpp" "exchange/CMakeFiles/tallyport_exchange.dir/XlsxSheetReader.cpp.o" "gcc" "exchange/CMakeFiles/tallyport_exchange.dir/XlsxSheetReader.cpp.o.d"
  "/work/wt-18/exchange/XlsxWriter.cpp" "exchange/CMakeFiles/tallyport_exchange.dir/XlsxWriter.cpp.o" "gcc" "exchange/CMakeFiles/tallyport_exchange.dir/XlsxWriter.cpp.o.d"
  "/work/wt-18/exchange/XmlPart.cpp" "exchange/CMakeFiles/tallyport_exchange.dir/XmlPart.cpp.o" "gcc" "exchange/CMakeFiles/tallyport_exchange.dir/XmlPart.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/exchange/tallyport_exchange_autogen/mocs_compilation.cpp" "exchange/CMakeFiles/tallyport_exchange.dir/tallyport_exchange_autogen/mocs_compilation.cpp.o" "gcc" "exchange/CMakeFiles/tallyport_exchange.dir/tallyport_exchange_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt-18/obj-x86_64-linux-gnu/app/CMakeFiles/tallyport_app.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/store/CMakeFiles/tallyport_store.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/platform/CMakeFiles/tallyport_platform.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/settings/CMakeFiles/tallyport_printsettings.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/formula/dialogs/CMakeFiles/tallyport_formuladialogs.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/CMakeFiles/tallyport_numbertext.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/formula/CMakeFiles/tallyport_formula.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
