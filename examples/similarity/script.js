// Compares what was typed with what was meant, by all three measures.
var edits = new DamerauLeven(), jaro = new JaroWinkler(), dice = new DiceCoefficient();

[["MARHTA", "MARTHA"], ["SMITH JOHN", "JOHN SMITH"], ["NACHT", "NIGHT"]].forEach(function (pair) {
    var typed = pair[0], meant = pair[1];
    print(typed, "/", meant + ":",
          "edits", edits.distance(typed, meant),
          "damerau", edits.similarity(typed, meant).toFixed(3),
          "jaro", jaro.similarity(typed, meant).toFixed(3),
          "dice", dice.similarity(typed, meant).toFixed(3));
});
