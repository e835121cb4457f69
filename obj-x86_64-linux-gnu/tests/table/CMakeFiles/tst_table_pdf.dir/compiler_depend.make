# Empty compiler generated dependencies file for tst_table_pdf.
# This may be replaced when dependencies are built.
