"""What the chart suites share: a new chart's sample data cut to the values
a test draws."""


def fill_chart(chart, per_series):
    """Keeps one series per list of `per_series`, as many categories and
    points as the first list holds, and gives the points those values."""
    data = chart.chart_data
    while len(data.series) > len(per_series):
        data.series.remove_at(len(data.series) - 1)
    count = len(per_series[0])
    while len(data.categories) > count:
        data.categories.remove_at(len(data.categories) - 1)
    for series, values in zip(data.series, per_series):
        while len(series.data_points) > count:
            series.data_points.remove_at(len(series.data_points) - 1)
        for point, v in zip(series.data_points, values):
            point.value.data = v
    return chart
