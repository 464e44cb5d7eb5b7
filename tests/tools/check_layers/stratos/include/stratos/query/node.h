// A header of the query layer.
