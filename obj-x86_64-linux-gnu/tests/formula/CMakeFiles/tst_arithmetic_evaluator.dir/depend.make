# Empty dependencies file for tst_arithmetic_evaluator.
# This may be replaced when dependencies are built.
