/*
 * Checks the matrix builders and MultiplyMatrix element by element against row-major arrays, in
 * which elements 3, 7 and 11 hold the translation.
 */
#include <gtest/gtest.h>

#include "engine/Matrix.h"

namespace
{
void ExpectMatrix(const Matrix& actual, const float (&expected)[16])
{
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(actual[i], expected[i]) << "element " << i;
}
}

TEST(MatrixTest, TranslationFillsTheFourthColumnAndScaleLeavesZAlone)
{
    Matrix m;
    MakeTranslationMatrix(m, Vector3(2.0f, 3.0f, 4.0f));
    ExpectMatrix(m, {1, 0, 0, 2, 0, 1, 0, 3, 0, 0, 1, 4, 0, 0, 0, 1});
    // The matrix still holds the translation, so the zeros expected at 3, 7 and 11 prove that the
    // builder overwrites all of it.
    MakeScaleMatrix(m, Vector3(5.0f, 6.0f, 7.0f));
    ExpectMatrix(m, {5, 0, 0, 0, 0, 6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    MakeIdentityMatrix(m);
    ExpectMatrix(m, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
}

TEST(MatrixTest, MultiplyIsRowByColumnAndMayWriteOverAnOperand)
{
    Matrix a;
    Matrix b;
    for (int i = 0; i < 16; ++i)
    {
        a[i] = static_cast<float>(i + 1);
        b[i] = static_cast<float>(16 - i);
    }
    Matrix out;
    MultiplyMatrix(out, a, b);
    // Row 0 of a is (1, 2, 3, 4); column 0 of b is (16, 12, 8, 4).
    EXPECT_FLOAT_EQ(out.At(0, 0), 1 * 16 + 2 * 12 + 3 * 8 + 4 * 4);
    // Row 3 of a is (13, 14, 15, 16) and column 2 of b is (14, 10, 6, 2), which gives 444.
    EXPECT_FLOAT_EQ(out.At(3, 2), 13 * 14 + 14 * 10 + 15 * 6 + 16 * 2);

    Matrix aliased = a;
    // Writing results straight into the operand would spoil row values that later columns still
    // need.
    MultiplyMatrix(aliased, aliased, b);
    ExpectMatrix(aliased, out.m);

    // Translation after scale, for column vectors: the scale does not touch the offset.
    Matrix t;
    Matrix s;
    MakeTranslationMatrix(t, Vector3(10.0f, 20.0f, 0.0f));
    MakeScaleMatrix(s, Vector3(2.0f, 3.0f, 0.0f));
    MultiplyMatrix(out, t, s);
    ExpectMatrix(out, {2, 0, 0, 10, 0, 3, 0, 20, 0, 0, 1, 0, 0, 0, 0, 1});
}
