# Empty custom commands generated dependencies file for tst_arithmetic_evaluator_autogen.
# This may be replaced when dependencies are built.
